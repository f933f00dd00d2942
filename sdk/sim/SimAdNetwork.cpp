/*
 * Simulates ad loading and showing with a table of placements that go from Idle to Loading to
 * Ready and back to Idle. Load draws the outcome, then a worker thread or TickFrame calls
 * Complete, which settles the state and reports it through Emit. Show uses up a ready ad and
 * creates the overlay, which answers through ReportReward and ReportClosed. mutex_ guards the
 * placements, listeners and generation; workerMutex_ guards the worker list and stop flag. Neither
 * is held while listeners run, so a listener can query the network or change the listener table.
 */
#include "sdk/sim/SimAdNetwork.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Platform.h"
#include "sdk/SDKDataV2.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/sim/SimAdRunner.h"

namespace {

// Keeps the top 24 of the generator's 32 bits, which a float holds exactly, so the result is at
// least 0 and below 1. A draw of 0x80000000 gives 8388608 / 16777216 = 0.5. Compared with <, a
// rate of 0 never hits and a rate of 1 always does.
float DrawFraction(std::mt19937& random) {
  return static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

SimAdNetwork& SimAdNetwork::Instance() {
  static SimAdNetwork network;
  return network;
}

// Workers must be joined before the members go: destroying a joinable std::thread ends the
// program.
SimAdNetwork::~SimAdNetwork() { StopWorkers(); }

void SimAdNetwork::Configure(const SimAdSettings& settings) {
  Reset();
  settings_ = settings;
  // Without threads (the browser) loads count game frames, as headless ones do.
  if (!engine::Platform::HasThreads()) settings_.threaded = false;
  // Reset has just seeded from the outgoing settings, so the new seed has to be applied here.
  random_.seed(settings.seed);
}

// Must not run on a worker thread, for instance from a load listener, because it joins the workers
// and a thread cannot join itself.
void SimAdNetwork::Reset() {
  // Done before mutex_ is taken: a worker inside Complete needs that mutex to finish, so joining
  // while holding it would deadlock.
  StopWorkers();
  {
    std::lock_guard lock(mutex_);
    placements_.clear();
    listeners_.clear();
    // nextListenerId_ is not rewound, so an id from before the reset can never remove a listener
    // added after it.
    ++generation_;
  }
  if (SimAdOverlay* shown = overlay_.get()) shown->Dismiss();
  overlay_.Reset();
  random_.seed(settings_.seed);
  channel_.clear();
  subChannel_.clear();
  customMap_.clear();
  debugLog_ = false;
  initialised_ = false;
  downloadListener_ = nullptr;
}

void SimAdNetwork::GetUserLocation(const LocationListener& listener) const {
  if (listener) listener(isEUTraffic());
}

void SimAdNetwork::ShowConsentDialog() {
  engine::Log::Info("ad network: consent dialog (not shown on desktop)");
}

void SimAdNetwork::Init(const std::string& appId, const std::string& appKey,
                        const InitListener& listener) {
  engine::Log::Info("ad network: start, app id '{}', app key {}, channel '{}'", appId,
                    SDKDataV2::Secret(appKey), channel_);
  // Set before the listener runs, so initialised() already gives the right answer inside it.
  initialised_ = !settings_.initFails;
  if (!listener) return;
  if (initialised_) {
    listener(true, "");
  } else {
    listener(false, "desktop ad network: start-up failure (adNetwork.initFails)");
  }
}

void SimAdNetwork::Start(const std::string& appId, const StartListener& listener) {
  Init(appId, "", listener);
}

int SimAdNetwork::AddListener(SimAdFormat format, Listener listener) {
  std::lock_guard lock(mutex_);
  int id = nextListenerId_++;
  listeners_[id] = {format, std::move(listener)};
  return id;
}

void SimAdNetwork::RemoveListener(int id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

void SimAdNetwork::Load(SimAdFormat format, const std::string& placementId,
                        const std::map<std::string, std::string>& extra) {
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    // Creates an Idle entry the first time a placement is named.
    Placement& placement = placements_[placementId];
    if (placement.state != PlacementState::Idle) return;
    placement.format = format;
    placement.state = PlacementState::Loading;
    // Both numbers are drawn for every accepted request, failure first, even when the failure
    // already decides the result. Each accepted load therefore uses exactly two draws and an
    // ignored one uses none, which keeps a seeded run repeatable. With failureRate 0.1, a first
    // draw of 0.05 means failure.
    placement.fails = DrawFraction(random_) < settings_.failureRate;
    placement.fills = DrawFraction(random_) < settings_.fillRate;
    placement.framesLeft = settings_.loadFrames;
    placement.generation = generation = generation_;
  }
  if (debugLog_)
    engine::Log::Info("ad network: load {} '{}' ({} extra)", ToString(format), placementId,
                      extra.size());
  // Sent after the lock is released, since Emit takes mutex_ itself, and before the load is handed
  // on, so the start event precedes the result.
  Emit(format, SimAdEventType::SourceLoadStart, placementId);
  if (settings_.threaded) {
    StartWorker(placementId, generation);
  } else {
    EnsureRunner();
  }
}

// Uses find, so asking about an unknown placement returns false without adding an entry.
bool SimAdNetwork::IsReady(const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  auto it = placements_.find(placementId);
  return it != placements_.end() && it->second.state == PlacementState::Ready;
}

bool SimAdNetwork::IsLoading(const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  auto it = placements_.find(placementId);
  return it != placements_.end() && it->second.state == PlacementState::Loading;
}

bool SimAdNetwork::AnyLoading() const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, placement] : placements_) {
    if (placement.state == PlacementState::Loading) return true;
  }
  return false;
}

void SimAdNetwork::Show(SimAdFormat format, const std::string& placementId) {
  if (overlay_.get()) {
    Emit(format, SimAdEventType::ShowFailed, placementId, "4002", "another ad is on screen");
    return;
  }
  bool consumed = false;
  {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(placementId);
    if (it != placements_.end() && it->second.state == PlacementState::Ready) {
      // The placement is Idle again as soon as its ad is taken, so the next Load for it is
      // accepted while this ad is still on screen.
      it->second.state = PlacementState::Idle;
      consumed = true;
    }
  }
  if (!consumed) {
    Emit(format, SimAdEventType::ShowFailed, placementId, "4001",
         "no ad is ready for this placement");
    return;
  }
  // Stored before the events go out, so shownAd() already returns the overlay in a Shown listener.
  overlay_.Reset(SimAdOverlay::Create(format, placementId, settings_));
  Emit(format, SimAdEventType::Shown, placementId);
  if (format == SimAdFormat::RewardedVideo) Emit(format, SimAdEventType::VideoStart, placementId);
}

SimAdOverlay* SimAdNetwork::shownAd() const { return overlay_.get(); }

// Due loads are collected under the lock and completed after it, because Complete locks mutex_ and
// its listeners may add placements. With loadFrames 3 the counter goes 2, 1, 0 and the third tick
// completes the load; 0 or less completes on the next tick.
void SimAdNetwork::TickFrame() {
  std::vector<std::pair<std::string, std::uint64_t>> due;
  {
    std::lock_guard lock(mutex_);
    for (auto& [id, placement] : placements_) {
      if (placement.state == PlacementState::Loading && !settings_.threaded &&
          --placement.framesLeft <= 0) {
        due.emplace_back(id, placement.generation);
      }
    }
  }
  for (const auto& [id, generation] : due) Complete(id, generation);
}

void SimAdNetwork::ReportReward(SimAdFormat format, const std::string& placementId) {
  Emit(format, SimAdEventType::VideoEnd, placementId);
  Emit(format, SimAdEventType::Reward, placementId);
}

void SimAdNetwork::ReportClosed(SimAdFormat format, const std::string& placementId) {
  // Cleared before the event, so a Closed listener can show the next ad without getting error
  // 4002.
  overlay_.Reset();
  Emit(format, SimAdEventType::Closed, placementId);
}

// Runs on a worker or, for frame-counted loads, inside TickFrame. A completion counts only if the
// placement still exists, is still Loading and carries the same generation; otherwise it ends
// without events.
void SimAdNetwork::Complete(const std::string& placementId, std::uint64_t generation) {
  SimAdFormat format = SimAdFormat::Interstitial;
  bool fills = false;
  bool fails = false;
  {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(placementId);
    if (it == placements_.end() || it->second.generation != generation ||
        it->second.state != PlacementState::Loading) {
      return;
    }
    Placement& placement = it->second;
    format = placement.format;
    fails = placement.fails;
    // A drawn failure beats a drawn fill: fails and fills both true gives code 2001, both false
    // gives 3001. The state is settled before the events, so a Loaded listener finds IsReady true
    // and a LoadFailed listener can request again.
    fills = placement.fills && !fails;
    placement.state = fills ? PlacementState::Ready : PlacementState::Idle;
  }
  Emit(format, fills ? SimAdEventType::SourceLoaded : SimAdEventType::SourceLoadFailed, placementId,
       fills ? "" : (fails ? "2001" : "3001"), fills ? "" : "the desktop source has no ad");
  if (fails) {
    Emit(format, SimAdEventType::LoadFailed, placementId, "2001",
         "network error (adNetwork.failureRate)");
  } else if (!fills) {
    Emit(format, SimAdEventType::LoadFailed, placementId, "3001", "no fill (adNetwork.fillRate)");
  } else {
    Emit(format, SimAdEventType::Loaded, placementId);
  }
}

void SimAdNetwork::StartWorker(const std::string& placementId, std::uint64_t generation) {
  std::lock_guard lock(workerMutex_);
  // Forget workers that have finished.
  for (auto it = workers_.begin(); it != workers_.end();) {
    // The flag is the thread's last step, so these joins return almost at once and do not hold up
    // the caller.
    if (it->done->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
  stopping_ = false;
  auto done = std::make_shared<std::atomic<bool>>(false);
  auto wait = std::chrono::duration<float>(settings_.loadSeconds);
  std::thread thread([this, placementId, generation, done, wait] {
    bool stopped = false;
    {
      std::unique_lock lock(workerMutex_);
      // Returns true when woken by stopping_ and false when the load time has run out. The lock is
      // dropped before Complete, so other threads can start or stop workers while listeners run.
      stopped = workerWake_.wait_for(lock, wait, [this] { return stopping_; });
    }
    if (!stopped) Complete(placementId, generation);
    done->store(true);
  });
  workers_.push_back({std::move(thread), done});
}

// Leaves stopping_ alone, so the workers wait out their load time and complete. The list is
// swapped out first because each worker needs workerMutex_ to leave its wait.
void SimAdNetwork::JoinWorkers() {
  std::vector<Worker> joining;
  {
    std::lock_guard lock(workerMutex_);
    joining.swap(workers_);
  }
  for (Worker& worker : joining) worker.thread.join();
}

void SimAdNetwork::StopWorkers() {
  std::vector<Worker> joining;
  {
    std::lock_guard lock(workerMutex_);
    // Changed under the lock, so a worker cannot miss the wake-up between testing the flag and
    // going to sleep. Workers still waiting skip Complete; one already past the wait finishes it
    // before the join returns.
    stopping_ = true;
    joining.swap(workers_);
  }
  workerWake_.notify_all();
  for (Worker& worker : joining) worker.thread.join();
  std::lock_guard lock(workerMutex_);
  stopping_ = false;
}

// Without a current scene no runner is made, and the next frame-counted Load tries again. The
// holder outlives scene changes, so pending loads keep counting.
void SimAdNetwork::EnsureRunner() {
  if (runner_.get() || !engine::SceneManager::HasCurrent()) return;
  engine::GameObject* holder = engine::GameObject::Create("SimAdNetwork");
  engine::SceneManager::Current().DontDestroyOnLoad(holder);
  runner_.Reset(holder->AddComponent<SimAdRunner>());
}

void SimAdNetwork::Emit(SimAdFormat format, SimAdEventType type, const std::string& placementId,
                        std::string code, std::string message) {
  SimAdEvent event;
  event.format = format;
  event.type = type;
  event.placementId = placementId;
  event.errorCode = std::move(code);
  event.errorMessage = std::move(message);
  event.callbackInfo = CallbackInfo(format, placementId);
  Emit(std::move(event));
}

// Calls copies of the matching listeners in order of their ids, with mutex_ released. One removed
// by another thread in the meantime may still receive this event.
void SimAdNetwork::Emit(SimAdEvent event) {
  std::vector<Listener> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, entry] : listeners_) {
      if (entry.first == event.format) targets.push_back(entry.second);
    }
  }
  for (const Listener& listener : targets) listener(event);
}

// The keys come out in alphabetical order, for example
// {"adunit_format":"Interstitial","adunit_id":"p1","network_firm_id":0,"network_name":"desktop"}.
std::string SimAdNetwork::CallbackInfo(SimAdFormat format, const std::string& placementId) {
  nlohmann::json info = {
      {"network_firm_id", 0},
      {"network_name", "desktop"},
      {"adunit_id", placementId},
      {"adunit_format", format == SimAdFormat::Interstitial ? "Interstitial" : "RewardedVideo"}};
  return info.dump();
}
