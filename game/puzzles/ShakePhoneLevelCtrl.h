#pragma once
// Flings every listed item on a shake (wire the shake trigger's hook to OnShake).
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/puzzles/ShakePhoneLevelItem.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ShakePhoneLevelCtrl : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::vector<engine::Ref<ShakePhoneLevelItem>> itemList;

  // Each item's OnShake, in list order.
  void OnShake();
};
