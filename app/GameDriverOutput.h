#pragma once
// The game's driver output lines (docs/driver.md, "Game commands"): "state",
// "level_loaded", "level_released", "result" (with "stored"), "music" and "sound", plus the
// summary's "results" and "maxLevel". Listens to the game scene's GameCtrl (attached by Attach,
// which the driver calls before every frame, since the controller appears with its
// scene) and to the audio system. Clip starts of SoundManager's channels are claimed
// from the engine's generic "sound" line and printed as "music" (the music channel) or
// "sound" (an effect channel, by index); other sources keep the engine's line.
//
// Tracks the outcome of the current attempt for "expect result": cleared by every
// level load, set by GameCtrl::GameOver.
#include <optional>

#include "engine/object/Ref.h"

namespace engine {
class ScriptDriver;
struct ClipStartedEvent;
}  // namespace engine
class GameCtrl;

class GameDriverOutput {
 public:
  explicit GameDriverOutput(engine::ScriptDriver& driver);
  ~GameDriverOutput();
  GameDriverOutput(const GameDriverOutput&) = delete;
  GameDriverOutput& operator=(const GameDriverOutput&) = delete;

  // Finds the live controller (never creates one) and listens to it; the controller
  // or null.
  GameCtrl* Attach();
  // Outcome of the attempt since the last level load; empty while undecided.
  std::optional<bool> decided() const { return decided_; }
  // Level loads heard so far.
  int loads() const { return loads_; }
  void UpdateSummary();

 private:
  void ListenTo(GameCtrl& ctrl);
  void Detach();
  bool ClaimSound(const engine::ClipStartedEvent& e);

  engine::ScriptDriver& driver_;
  engine::Ref<GameCtrl> ctrl_;
  int stateId_ = 0;
  int loadedId_ = 0;
  int releasedId_ = 0;
  int gameOverId_ = 0;
  int progressId_ = 0;
  int soundId_ = 0;
  int successes_ = 0;
  int failures_ = 0;
  int loads_ = 0;
  std::optional<bool> decided_;
};
