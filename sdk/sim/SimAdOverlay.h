#pragma once
// The ad the desktop network shows: a full-screen canvas above every other layer
// (sorting order kSortingOrder) whose backdrop takes every pointer, with a title, a
// countdown text and a close button.
//   - Rewarded video: the countdown runs rewardSeconds of unscaled game time; at
//     zero the network reports Reward. The close button is there from the start;
//     closing before the end gives no reward.
//   - Interstitial: the close button appears after interCloseSeconds.
// While shown it holds the engine's app-covered pause (Clock::HoldPause).
// Closing reports Closed and destroys the overlay (end of frame). Made by
// SimAdNetwork::Show; nothing else creates one.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "sdk/sim/SimAdFormat.h"
#include "sdk/sim/SimAdSettings.h"

namespace engine {

class TypeRegistry;
class Button;
class Text;
}  // namespace engine

class SimAdOverlay : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kSortingOrder = 32000;

  SimAdFormat format = SimAdFormat::Interstitial;
  std::string placementId;
  float rewardSeconds = 5.f;      // game seconds (unscaled)
  float interCloseSeconds = 2.f;  // game seconds (unscaled)
  float elapsed = 0.f;            // seconds shown so far
  bool rewarded = false;          // the reward was reported
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> countdownText;

  // Builds the overlay in the persistent scene and returns it.
  static SimAdOverlay* Create(SimAdFormat format, const std::string& placementId,
                              const SimAdSettings& settings);

  void Update() override;
  void OnDestroy() override;

  // The player's close: refused (false) while an interstitial must still be watched.
  bool Close();
  // Closes at once, whatever the wait (test and driver shortcut); false when already closed.
  bool ForceClose();
  // Removes the overlay without reporting anything (network reset).
  void Dismiss();

  bool canClose() const;
  // The rewarded countdown has run out, or an interstitial may be closed.
  bool finished() const;
  bool closed() const { return closed_; }

 private:
  void Refresh();
  void Finish();
  bool closed_ = false;
};
