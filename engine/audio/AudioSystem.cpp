/*
 * Stands between the audio sources and a sound backend, and keeps track of which voices exist,
 * which are one-shots and which are held by the master pause. The pause in effect joins the
 * listener's pause with the covered state of the app. A held voice is paused in the backend yet
 * reported as playing, so game code sees no change. BeginFrame drives the rest: it updates the
 * pause, advances playback and releases finished one-shots.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// Starts at 1, so the 0 that a source without a voice stores matches no system.
std::atomic<std::uint64_t> nextSystemId{1};
std::atomic<bool> fallbackReported{false};

bool EnvironmentAsksForHeadless() {
  const char* value = std::getenv("TRICKPATH_AUDIO");
  return value && std::strcmp(value, "headless") == 0;
}

std::unique_ptr<AudioBackend> OpenBackend(bool headless) {
  if (headless) return std::make_unique<HeadlessAudioBackend>();
  // This text stands when the environment asks for headless, since Open is then not called.
  std::string reason = "TRICKPATH_AUDIO=headless";
  if (!EnvironmentAsksForHeadless()) {
    if (auto device = OpenALAudioBackend::Open(reason)) return device;
  }
  // exchange returns the earlier value, so only the first fallback in the process logs. Headless
  // asked for by argument has already returned without a warning.
  if (!fallbackReported.exchange(true))
    Log::Warning("Audio: {}; sounds play silently (headless)", reason);
  return std::make_unique<HeadlessAudioBackend>();
}
}  // namespace

AudioSystem::AudioSystem(bool headless) : AudioSystem(OpenBackend(headless)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(std::move(backend)), id_(nextSystemId++) {
  headless_ = dynamic_cast<HeadlessAudioBackend*>(backend_.get()) != nullptr;
}

AudioSystem::~AudioSystem() {
  for (VoiceId v : voices_) backend_->DestroyVoice(v);
}

AudioSystem* AudioSystem::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<AudioSystem>() : nullptr;
}

void AudioSystem::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  backend_->SetMasterGain(volume_);
}

void AudioSystem::SetPaused(bool paused) {
  listenerPaused_ = paused;
  ApplyPause();
}

void AudioSystem::ApplyPause() {
  const bool paused = listenerPaused_ || coveredPaused_;
  // Acts only when the combined state changes: if the listener is paused while the app is covered,
  // uncovering it resumes nothing.
  if (paused_ == paused) return;
  paused_ = paused;
  if (paused) {
    for (VoiceId v : voices_) {
      // Voices the game paused itself are not recorded, so they stay paused when the master pause
      // ends.
      if (backend_->State(v) != VoiceState::Playing) continue;
      backend_->Pause(v);
      heldByPause_.insert(v);
    }
  } else {
    for (VoiceId v : heldByPause_) backend_->Resume(v);
    heldByPause_.clear();
  }
}

VoiceId AudioSystem::CreateVoice() {
  VoiceId v = backend_->CreateVoice();
  if (v) voices_.push_back(v);
  return v;
}

void AudioSystem::ReleaseVoice(VoiceId voice) {
  if (!voice) return;
  backend_->DestroyVoice(voice);
  std::erase(voices_, voice);
  heldByPause_.erase(voice);
}

void AudioSystem::PlayVoice(VoiceId voice, const ClipStartedEvent& started) {
  if (!voice) return;
  backend_->Play(voice);
  // A voice without a clip does not start, so listeners are not told of it.
  if (backend_->State(voice) != VoiceState::Playing) return;
  // A sound started during the master pause is held at its beginning and starts when the pause
  // ends.
  if (paused_) {
    backend_->Pause(voice);
    heldByPause_.insert(voice);
  }
  clipStarted_.Notify(started);
}

void AudioSystem::PauseVoice(VoiceId voice) {
  // A voice the master pause holds is already paused in the backend; it now stays so.
  if (heldByPause_.erase(voice)) return;
  backend_->Pause(voice);
}

void AudioSystem::ResumeVoice(VoiceId voice) {
  // A held voice is skipped because it will resume with the master pause anyway.
  if (backend_->State(voice) != VoiceState::Paused || heldByPause_.count(voice)) return;
  if (paused_) {
    heldByPause_.insert(voice);
  } else {
    backend_->Resume(voice);
  }
}

void AudioSystem::StopVoice(VoiceId voice) {
  // Without this, StateOf would go on reporting the stopped voice as playing until the pause
  // ended.
  heldByPause_.erase(voice);
  backend_->Stop(voice);
}

VoiceState AudioSystem::StateOf(VoiceId voice) const {
  if (heldByPause_.count(voice)) return VoiceState::Playing;
  return backend_->State(voice);
}

void AudioSystem::PlayOneShot(std::uint64_t owner, std::shared_ptr<const AudioClip> clip,
                              float volumeScale, float factor, float pitch,
                              const ClipStartedEvent& started) {
  if (!clip) return;
  VoiceId v = CreateVoice();
  if (!v) return;
  backend_->SetClip(v, std::move(clip));
  // A scale of 0.5 from a source at volume 0.8 plays at 0.4.
  backend_->SetGain(v, volumeScale * factor);
  backend_->SetPitch(v, pitch);
  backend_->SetLoop(v, false);
  oneShots_.push_back(OneShot{owner, v, volumeScale});
  PlayVoice(v, started);
}

void AudioSystem::StopOneShots(std::uint64_t owner) {
  for (const OneShot& shot : oneShots_) {
    // ReleaseVoice leaves oneShots_ untouched, so the loop can run over it; the entries are erased
    // afterwards.
    if (shot.owner == owner) ReleaseVoice(shot.voice);
  }
  std::erase_if(oneShots_, [owner](const OneShot& shot) { return shot.owner == owner; });
}

bool AudioSystem::IsOneShotPlaying(std::uint64_t owner) const {
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) {
    return shot.owner == owner && StateOf(shot.voice) == VoiceState::Playing;
  });
}

void AudioSystem::SetOneShotGainFactor(std::uint64_t owner, float factor) {
  for (const OneShot& shot : oneShots_) {
    if (shot.owner == owner) backend_->SetGain(shot.voice, shot.scale * factor);
  }
}

void AudioSystem::ReapFinishedOneShots() {
  std::erase_if(oneShots_, [this](const OneShot& shot) {
    // Paused and held one-shots are kept, since only a stopped voice has finished.
    if (StateOf(shot.voice) != VoiceState::Stopped) return false;
    ReleaseVoice(shot.voice);
    return true;
  });
}

void AudioSystem::BeginFrame(Engine& engine) {
  coveredPaused_ = engine.clock().paused();
  ApplyPause();
  // The pause is brought up to date first, so a covered frame does not move playback on. Reaping
  // comes last, to release one-shots that ended in this very step.
  if (!paused_) backend_->Advance(engine.clock().unscaledDeltaTime());
  ReapFinishedOneShots();
}

}  // namespace engine
