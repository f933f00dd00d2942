#pragma once
// What the TopOn interstitial and rewarded-video placements share: one placement id
// of one ad format, loaded and shown through the ad network. From its first frame to
// its destruction it listens to the network's events of its format; the network may
// call from any thread, so an event from another thread than the main one is put in a
// queue and handled in Update on the main thread (MainThreadQueue). Events of other placements are
// ignored. Loads, load and show failures, clicks and the ad-source events are logged here; the rest
// goes to the format's HandlePlacementEvent. Readiness is always asked of the network, never kept.
// The network is the mediation SDK the bootstrap chose (AdSdks); without one the placement logs and
// does nothing. A placement keeps its built-in default id when the configured one is empty, so the
// interstitial and the rewarded video never share one slot of the network.
#include <map>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "sdk/AdEvent.h"
#include "sdk/IAdMediationSdk.h"
#include "sdk/MainThreadQueue.h"

class TopOnPlacement : public engine::Behaviour {
 public:
  std::string placementId;
  std::string scenarioId = "Default";

  // An empty pId keeps the placement's built-in default id (logged).
  void Init(const std::string& pId, const std::string& sId);
  const std::string& defaultPlacementId() const { return defaultPlacementId_; }

  // Entry for the network's events; any thread.
  void ReceiveEvent(const AdEvent& event);

  // Loads that failed (error or no fill) since the last one that filled.
  int loadFailuresInRow() const { return loadFailuresInRow_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  TopOnPlacement(AdFormat format, std::string defaultPlacementId);

  void LoadPlacement(const std::map<std::string, std::string>& extra);
  bool IsPlacementReady() const;
  void ShowPlacement();

  // Main thread; only events of this placement, other than the ones logged here.
  virtual void HandlePlacementEvent(const AdEvent& event) = 0;

 private:
  static void Post(MainThreadQueue& queue, engine::Ref<TopOnPlacement> target,
                   const AdEvent& event);
  void HandleEvent(const AdEvent& event);

  static IAdMediationSdk* Sdk();

  AdFormat format_;
  std::string defaultPlacementId_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  int listenerId_ = 0;
  int loadFailuresInRow_ = 0;
  IAdMediationSdk* sdk_ = nullptr;  // the one listened to
};
