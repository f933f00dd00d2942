/*
 * Registers the object types in one go, with Object ahead of Component, Component ahead of
 * Transform and Transform ahead of RectTransform.
 */
#include "engine/object/ObjectTypes.h"

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterObjectTypes() {
  auto& registry = TypeRegistry::Instance();
  Object::RegisterType(registry);
  GameObject::RegisterType(registry);
  Component::RegisterType(registry);
  Transform::RegisterType(registry);
  RectTransform::RegisterType(registry);
  Behaviour::RegisterType(registry);
}

}  // namespace engine
