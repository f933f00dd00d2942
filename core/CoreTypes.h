#pragma once
// Registers the core services' components, enums and the TextAsset loader with the
// engine. The game calls it once at start-up, after engine::RegisterEngineTypes();
// calling it again does nothing.
void RegisterCoreTypes();
