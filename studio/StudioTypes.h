#pragma once
// Registers the studio's enumerations with the TypeRegistry.
void RegisterStudioTypes();
