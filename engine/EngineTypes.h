#pragma once
namespace engine {
// Registers every engine class and enum that data files may name. Safe to call
// more than once. Each folder keeps its own list; this calls them all.
void RegisterEngineTypes();
}  // namespace engine
