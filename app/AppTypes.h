#pragma once
// Registers the app/ components and enumerations with the TypeRegistry.
void RegisterAppTypes();
