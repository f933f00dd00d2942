#pragma once
// What the TopOn interstitial and rewarded-video placements share: one placement id
// of one ad format, loaded and shown through the ad network. From its first frame to
// its destruction it listens to the network's events of its format; the network may
// call from any thread, so each event is put in a queue and handled in Update on the
// main thread. Events of other placements are ignored. The load and show failures
// and clicks are logged here; the rest goes to the format's HandlePlacementEvent.
// Readiness is always asked of the network, never kept.
#include <map>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/sim/SimAdEvent.h"
#include "sdk/sim/SimAdNetwork.h"

class TopOnPlacement : public engine::Behaviour {
 public:
  std::string placementId;
  std::string scenarioId = "Default";

  void Init(const std::string& pId, const std::string& sId);

  // Entry for the network's events; any thread.
  void ReceiveEvent(const SimAdEvent& event);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  TopOnPlacement(SimAdFormat format, std::string defaultPlacementId);

  void LoadPlacement(const std::map<std::string, std::string>& extra);
  bool IsPlacementReady() const;
  void ShowPlacement();

  // Main thread; only events of this placement, other than the ones logged here.
  virtual void HandlePlacementEvent(const SimAdEvent& event) = 0;

 private:
  static void Post(MainThreadQueue& queue, engine::Ref<TopOnPlacement> target, const SimAdEvent& event);
  void HandleEvent(const SimAdEvent& event);

  SimAdFormat format_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  int listenerId_ = 0;
};
