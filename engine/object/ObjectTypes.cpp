#include "engine/object/ObjectTypes.h"

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterObjectTypes() {
  auto& r = TypeRegistry::Instance();
  Object::RegisterType(r);
  GameObject::RegisterType(r);
  Component::RegisterType(r);
  Transform::RegisterType(r);
  RectTransform::RegisterType(r);
  Behaviour::RegisterType(r);
}

}  // namespace engine
