#pragma once
// Registers the character and camera classes with the TypeRegistry.
void RegisterCharacterTypes();
