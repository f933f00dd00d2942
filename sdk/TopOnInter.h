#pragma once
// The TopOn interstitial placement: loads and shows one placement id through the ad
// network. From its first frame to its destruction it listens to the network's
// interstitial events; the network may call from any thread, so each event is put
// in a queue and handled (logged) in this component's Update on the main thread.
// No event changes state: readiness is always asked of the network.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/sim/SimAdEvent.h"

class TopOnInter : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultPlacementId = "b5f2c3d4e6a7b8";

  std::string placementId = kDefaultPlacementId;
  std::string scenarioId = "Default";

  void Init(const std::string& pId, const std::string& sId);
  void LoadInter();
  bool IsReady();
  void ShowInter();

  // Entry for the network's events; any thread.
  void ReceiveEvent(const SimAdEvent& event);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleEvent(const SimAdEvent& event);
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  int listenerId_ = 0;
};
