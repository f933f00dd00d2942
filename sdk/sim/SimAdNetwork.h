#pragma once
// Our desktop ad network: the SDK under the TopOn adapter (as a mediation) and under
// the Admob and TapAd adapters (as a single network) when there is no phone; the
// bootstrap puts it there (AdSdks). It keeps a real SDK's contract:
//   - Load(format, placement) completes later: on a worker thread after loadSeconds
//     (threaded), or after loadFrames game frames on the main thread (headless, or
//     where the platform has no threads), with
//     fill and failure drawn from a seeded source at the time of the request;
//   - listeners may therefore be called on any thread: copy what you need and hand
//     the work to the main thread;
//   - Show(placement) on the main thread consumes the ready ad and puts up a
//     full-screen overlay (SimAdOverlay) that blocks the pointer; a rewarded video
//     reports Reward when its countdown ends and Closed when the player closes it;
//     an interstitial can be closed after interCloseSeconds.
// Process-wide, like an SDK. Behaviour comes from SimAdSettings (Configure); tests
// call Reset between cases. The app key is never logged.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/object/Ref.h"
#include "sdk/IAdMediationSdk.h"
#include "sdk/ISingleAdNetworkSdk.h"
#include "sdk/sim/SimAdEvent.h"
#include "sdk/sim/SimAdSettings.h"

class SimAdOverlay;
class SimAdRunner;

class SimAdNetwork : public IAdMediationSdk, public ISingleAdNetworkSdk {
 public:
  using Listener = std::function<void(const SimAdEvent&)>;
  using InitListener = std::function<void(bool ok, const std::string& message)>;
  using LocationListener = std::function<void(bool inEU)>;
  // (event, details): start, update, pause, finish, fail, installed.
  using DownloadListener =
      std::function<void(const std::string& event, const std::string& details)>;

  static SimAdNetwork& Instance();
  ~SimAdNetwork() override;

  // Replaces the settings and forgets every placement (pending loads are dropped).
  // Without threads on the platform, `threaded` is turned off.
  void Configure(const SimAdSettings& settings);
  // Back to a fresh network with the same settings: loads dropped, workers joined,
  // listeners removed, overlay closed without events.
  void Reset();
  const SimAdSettings& settings() const { return settings_; }

  // Start-up, as the mediation SDK offers it.
  void SetChannel(const std::string& channel) override { channel_ = channel; }
  void SetSubChannel(const std::string& subChannel) override { subChannel_ = subChannel; }
  void SetCustomMap(std::map<std::string, std::string> custom) override {
    customMap_ = std::move(custom);
  }
  void SetDebugLog(bool on) override { debugLog_ = on; }
  const std::string& channel() const { return channel_; }
  // "UNKNOWN" until the player answers a consent dialog (never, on desktop).
  std::string consentLevel() const override { return "UNKNOWN"; }
  bool isEUTraffic() const override { return false; }
  // Answers at once: a desktop player is not in the EU as far as this network knows.
  void GetUserLocation(const LocationListener& listener) const override;
  void ShowConsentDialog() override;
  // Kept; the desktop network never downloads anything, so it never fires.
  void SetDownloadListener(DownloadListener listener) override {
    downloadListener_ = std::move(listener);
  }
  void Init(const std::string& appId, const std::string& appKey,
            const InitListener& listener) override;
  // As a single network: the same start-up without a key.
  void Start(const std::string& appId, const StartListener& listener) override;
  bool initialised() const { return initialised_; }

  // Listeners for one format; the id removes it. Safe from any thread.
  int AddListener(SimAdFormat format, Listener listener) override;
  void RemoveListener(int id) override;

  // Main thread. A placement already loading or ready ignores the request.
  void Load(SimAdFormat format, const std::string& placementId,
            const std::map<std::string, std::string>& extra) override;
  void LoadUnit(SimAdFormat format, const std::string& unitId) override {
    Load(format, unitId, {});
  }
  // Safe from any thread.
  bool IsReady(const std::string& placementId) const override;
  bool IsLoading(const std::string& placementId) const;
  // Some placement or unit is loading (any format, any adapter).
  bool AnyLoading() const;
  // Main thread. ShowFailed when the placement has no ad or another ad is on screen.
  void Show(SimAdFormat format, const std::string& placementId) override;

  // The ad on screen, or null.
  SimAdOverlay* shownAd() const;
  // One game frame for frame-counted loads (SimAdRunner's Update calls it).
  void TickFrame();
  // Waits until every threaded load has completed (tests; a load takes loadSeconds).
  void JoinWorkers();

  // Overlay reports (main thread).
  void ReportReward(SimAdFormat format, const std::string& placementId);
  void ReportClosed(SimAdFormat format, const std::string& placementId);

 private:
  enum class PlacementState { Idle, Loading, Ready };
  struct Placement {
    SimAdFormat format = SimAdFormat::Interstitial;
    PlacementState state = PlacementState::Idle;
    int framesLeft = 0;
    bool fills = true;
    bool fails = false;
    std::uint64_t generation = 0;  // a Reset or Configure makes older completions stale
  };
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  SimAdNetwork() = default;
  void Emit(SimAdEvent event);
  void Emit(SimAdFormat format, SimAdEventType type, const std::string& placementId,
            std::string code = "", std::string message = "");
  void Complete(const std::string& placementId, std::uint64_t generation);
  void StartWorker(const std::string& placementId, std::uint64_t generation);
  void StopWorkers();
  void EnsureRunner();
  static std::string CallbackInfo(SimAdFormat format, const std::string& placementId);

  SimAdSettings settings_;
  std::mt19937 random_{1};
  std::string channel_;
  std::string subChannel_;
  std::map<std::string, std::string> customMap_;
  bool debugLog_ = false;
  bool initialised_ = false;
  DownloadListener downloadListener_;

  mutable std::mutex mutex_;  // placements_, listeners_, generation_
  std::map<std::string, Placement> placements_;
  std::map<int, std::pair<SimAdFormat, Listener>> listeners_;
  int nextListenerId_ = 1;
  std::uint64_t generation_ = 1;

  std::mutex workerMutex_;
  std::condition_variable workerWake_;
  bool stopping_ = false;
  std::vector<Worker> workers_;

  engine::Ref<SimAdOverlay> overlay_;
  engine::Ref<SimAdRunner> runner_;
};
