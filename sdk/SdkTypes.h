#pragma once
// Registers the sdk/ components with the TypeRegistry.
void RegisterSdkTypes();
