#pragma once
// Owns the sound output and the voices of every AudioSource. Add it to an engine:
//
//   engine.Add<AudioSystem>();                         // the default device, else headless
//   engine.Add<AudioSystem>(AudioSystem::kHeadless);   // always headless (tests, --headless)
//
// Without a device (alcOpenDevice fails) or with TRICKPATH_AUDIO=headless in the
// environment it falls back to the headless backend and says so once per process.
// Headless playback moves on at the start of each frame by the frame's unscaled
// duration: like a real device, sounds go on while the game's time scale is 0.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipStartedEvent.h"
#include "engine/kernel/Subsystem.h"
#include "engine/platform/ListenerList.h"

namespace engine {

class AudioClip;

class AudioSystem : public Subsystem {
 public:
  static constexpr bool kHeadless = true;

  explicit AudioSystem(bool headless = false);
  // Uses the given backend (tests).
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The audio system of the current engine; null when there is none.
  static AudioSystem* Current();

  bool isHeadless() const { return headless_; }
  AudioBackend& backend() { return *backend_; }
  // Distinguishes systems, so a voice made by an earlier one is never used on a later one.
  std::uint64_t id() const { return id_; }

  // Master volume 0..1 and pause of every sound. Every sound is also paused while
  // the app is covered (Clock::paused, taken up at the start of each frame).
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  // Clip-started listeners (the headless driver prints "sound"/"music" lines from them).
  int AddClipStartedListener(ListenerList<const ClipStartedEvent&>::Listener listener) {
    return clipStarted_.Add(std::move(listener));
  }
  void RemoveClipStartedListener(int id) { clipStarted_.Remove(id); }

  // Voices for AudioSource. StateOf reports a voice held by the master pause as playing.
  VoiceId CreateVoice();
  void ReleaseVoice(VoiceId voice);
  void PlayVoice(VoiceId voice, const ClipStartedEvent& started);
  void PauseVoice(VoiceId voice);
  void ResumeVoice(VoiceId voice);
  void StopVoice(VoiceId voice);
  VoiceState StateOf(VoiceId voice) const;

  // A fire-and-forget voice owned by a source (instance id); released when it ends.
  // The voice's gain is volumeScale × factor (the owner's volume, 0 when muted).
  void PlayOneShot(std::uint64_t owner, std::shared_ptr<const AudioClip> clip, float volumeScale,
                   float factor, float pitch, const ClipStartedEvent& started);
  void StopOneShots(std::uint64_t owner);
  bool IsOneShotPlaying(std::uint64_t owner) const;
  // Applies a changed owner factor (volume, mute) to its playing one-shots.
  void SetOneShotGainFactor(std::uint64_t owner, float factor);

  void BeginFrame(Engine& engine) override;

 private:
  void ApplyPause();
  struct OneShot {
    std::uint64_t owner = 0;
    VoiceId voice = 0;
    float scale = 1.f;  // the volume scale of PlayOneShot, times the owner's factor when applied
  };
  void ReapFinishedOneShots();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<VoiceId> voices_;
  std::set<VoiceId> heldByPause_;
  std::vector<OneShot> oneShots_;
  ListenerList<const ClipStartedEvent&> clipStarted_;
  std::uint64_t id_ = 0;
  float volume_ = 1.f;
  bool paused_ = false;  // in effect: listener pause or covered app
  bool listenerPaused_ = false;
  bool coveredPaused_ = false;
  bool headless_ = false;
};

}  // namespace engine
