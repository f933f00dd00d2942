/*
 * Adds Component to the type registry under "Component", with Object as base.
 */
#include "engine/object/Component.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Component::RegisterType(TypeRegistry& registry) {
  registry.Register<Component, Object>("Component");
}

}  // namespace engine
