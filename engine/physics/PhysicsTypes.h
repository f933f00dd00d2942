#pragma once
namespace engine {
// Registers the physics components and enums with the TypeRegistry.
void RegisterPhysicsTypes();
}  // namespace engine
