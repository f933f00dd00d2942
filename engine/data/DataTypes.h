#pragma once
namespace engine {
// Registers the Template asset loader and the scene builder hook.
void RegisterDataTypes();
}  // namespace engine
