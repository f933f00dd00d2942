/*
 * Turns the controller's events and the sound manager's clip starts into driver lines, and keeps
 * the counts behind the summary. The constructor hooks the audio side at once; the controller side
 * waits for Attach, which moves the listeners whenever a different controller is live. The
 * controller's callbacks write decided_, loads_ and the win and loss counts, which the accessors
 * and UpdateSummary read. The callbacks hold this object's address, so the destructor has to
 * unhook both sides.
 */
#include "app/GameDriverOutput.h"

#include <limits>

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/run/DriverOutput.h"
#include "engine/run/ScriptDriver.h"
#include "game/flow/GameCtrl.h"

namespace {

bool Plays(const engine::AudioSource* source, const std::string& clipPath) {
  return source && source->clip() && source->clip()->path() == clipPath && source->isPlaying();
}

}  // namespace

GameDriverOutput::GameDriverOutput(engine::ScriptDriver& driver) : driver_(driver) {
  if (auto* audio = driver_.engine().Find<engine::AudioSystem>()) {
    soundId_ =
        audio->AddClipStartedListener([this](const engine::ClipStartedEvent& e) { ClaimSound(e); });
  }
  engine::DriverOutput::SetSoundClaim([](const engine::ClipStartedEvent& e) {
    // The listener above prints the claimed ones; here only the decision is needed.
    SoundManager* sound = engine::SceneManager::Current().FindObjectOfType<SoundManager>();
    // Must stay the same test as the one that opens ClaimSound: a start claimed here but refused
    // there would be printed by nobody.
    return sound && sound->gameObject()->name() == e.sourceName;
  });
  UpdateSummary();
}

GameDriverOutput::~GameDriverOutput() {
  // The claim captures nothing of this object, so it would go on claiming starts after the
  // listener that prints them is gone.
  engine::DriverOutput::SetSoundClaim({});
  if (auto* audio = driver_.engine().Find<engine::AudioSystem>())
    audio->RemoveClipStartedListener(soundId_);
  Detach();
}

GameCtrl* GameDriverOutput::Attach() {
  GameCtrl* live = engine::SceneManager::Current().FindObjectOfType<GameCtrl>();
  // The same controller is left alone, since adding the listeners again on each call would print
  // its events twice.
  if (live && live != ctrl_.get()) {
    Detach();
    ListenTo(*live);
  }
  return live;
}

void GameDriverOutput::ListenTo(GameCtrl& ctrl) {
  ctrl_.Reset(&ctrl);
  stateId_ = ctrl.stateChanged.Add([this](EGameState from, EGameState to) {
    driver_.Emit("state", {{"from", ToString(from)}, {"to", ToString(to)}});
    UpdateSummary();
  });
  loadedId_ = ctrl.levelLoaded.Add([this](std::int32_t id, const std::string& name) {
    decided_.reset();
    ++loads_;
    driver_.Emit("level_loaded", {{"id", id}, {"name", name}});
  });
  releasedId_ = ctrl.levelReleased.Add([this] { driver_.Emit("level_released"); });
  progressId_ = ctrl.progressChanged.Add([this](std::int32_t) { UpdateSummary(); });
  gameOverId_ = ctrl.gameOverCalled.Add([this](bool success) {
    decided_ = success;
    ++(success ? successes_ : failures_);
    // Heard after GameOver stored the win, so a win the store refused says so.
    const bool stored = ctrl_ && !ctrl_->ProgressPending();
    driver_.Emit("result", {{"success", success}, {"stored", stored}});
    UpdateSummary();
  });
}

void GameDriverOutput::Detach() {
  GameCtrl* ctrl = ctrl_.get();
  if (!ctrl) return;
  ctrl->stateChanged.Remove(stateId_);
  ctrl->levelLoaded.Remove(loadedId_);
  ctrl->levelReleased.Remove(releasedId_);
  ctrl->gameOverCalled.Remove(gameOverId_);
  ctrl->progressChanged.Remove(progressId_);
  ctrl_.Reset();
}

void GameDriverOutput::UpdateSummary() {
  driver_.summary()["results"] = {{"successes", successes_}, {"failures", failures_}};
  GameCtrl* ctrl = ctrl_.get();
  driver_.summary()["maxLevel"] = ctrl ? ctrl->CurMaxLevelId() : 0;
}

bool GameDriverOutput::ClaimSound(const engine::ClipStartedEvent& e) {
  SoundManager* sound = engine::SceneManager::Current().FindObjectOfType<SoundManager>();
  if (!sound || sound->gameObject()->name() != e.sourceName) return false;
  // A music channel already past its start did not cause this event, even with the same clip; the
  // effect channels are searched then.
  if (Plays(sound->musicChannel.get(), e.clipPath) && sound->musicChannel->time() <= 0.f) {
    driver_.Emit("music", {{"clip", e.clipPath}, {"loop", e.loop}});
    return true;
  }
  // The channel that has just started this clip: the one furthest from its end.
  int channel = -1;
  // With this clip at 0.4 s on channel 0 and 0.0 s on channels 1 and 2, channel 1 is taken: the
  // strict comparison keeps the lower index on a tie. With no match the line is still printed,
  // with channel -1.
  float earliest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < sound->audioChannels.size(); ++i) {
    const engine::AudioSource* source = sound->audioChannels[i].get();
    if (Plays(source, e.clipPath) && source->time() < earliest) {
      earliest = source->time();
      channel = static_cast<int>(i);
    }
  }
  driver_.Emit("sound", {{"clip", e.clipPath}, {"channel", channel}, {"loop", e.loop}});
  return true;
}
