#pragma once
// Spawns a copy of an object template as a child of posTsf, at local position
// (0, 0, 0), made active. The original is `prefab` (a template resource, e.g.
// "Pieces/Coin") or, when that is not set, `prefabObject` (an object of the level,
// usually kept inactive). Without an original or a parent: a warning, nothing made.
#include <memory>

#include "engine/data/Template.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventCreateObject : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::shared_ptr<engine::Template> prefab;
  engine::Ref<engine::GameObject> prefabObject;
  engine::Ref<engine::Transform> posTsf;

  // The new object, or null when refused.
  engine::GameObject* Create();
  void CreateObject() { Create(); }
};
