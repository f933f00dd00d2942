/*
 * Passes one shake on to the items in turn; an empty reference is skipped and does not keep the
 * rest from being flung.
 */
#include "game/puzzles/ShakePhoneLevelCtrl.h"

#include "engine/reflect/TypeRegistry.h"

void ShakePhoneLevelCtrl::OnShake() {
  for (auto& item : itemList) {
    if (item) item->OnShake();
  }
}

void ShakePhoneLevelCtrl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ShakePhoneLevelCtrl, engine::Behaviour>("ShakePhoneLevelCtrl")
      .Field("itemList", &ShakePhoneLevelCtrl::itemList)
      .Method("OnShake", &ShakePhoneLevelCtrl::OnShake);
}
