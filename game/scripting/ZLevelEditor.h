#pragma once
// A testing aid in the game scene: before the first frame, with test false, shows
// uiRoot and uiBG and hides unit; with test true, the reverse (try a level out
// without the menus). Unset objects are skipped.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ZLevelEditor : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> uiRoot;
  engine::Ref<engine::GameObject> uiBG;
  engine::Ref<engine::GameObject> unit;
  bool test = false;

  void Start() override;
};
