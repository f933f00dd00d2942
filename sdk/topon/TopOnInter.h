#pragma once
// The TopOn interstitial placement: loads and shows one placement id through the ad
// network (event queueing and readiness in TopOnPlacement). Every event is only
// logged; no event changes state.
#include "sdk/topon/TopOnPlacement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TopOnInter : public TopOnPlacement {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kDefaultPlacementId = "b5f2c3d4e6a7b8";

  TopOnInter();

  void LoadInter();
  bool IsReady();
  void ShowInter();

 protected:
  void HandlePlacementEvent(const AdEvent& event) override;
};
