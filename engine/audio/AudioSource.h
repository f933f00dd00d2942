#pragma once
// Plays clips through the current engine's AudioSystem. Settings apply at once to
// the playing sound. A muted source that is playing still counts as playing; a
// paused one does not. Disabling or destroying the source stops it (one-shots too).
// With playOnAwake, the clip starts each time the source is enabled.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the source.
  void set_clip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to 0..1
  // Playback rate factor (2 plays an octave up in half the time). Kept as set; the
  // device gets at least kMinPitch.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // Starts the clip from the beginning. Refused (logged) while the source is disabled.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip over whatever else plays, at volume × volumeScale; Stop ends it too.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void set_time(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static constexpr float kMinPitch = 0.01f;

 private:
  // The current system when this source's voice was made on it, else null.
  AudioSystem* VoiceSystem() const;
  VoiceId Voice();
  void ApplySettings();
  void ApplyGain();
  float GainFactor() const { return mute_ ? 0.f : volume_; }
  float DevicePitch() const { return pitch_ < kMinPitch ? kMinPitch : pitch_; }
  void ReleaseVoice();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  VoiceId voice_ = 0;
  std::uint64_t voiceSystem_ = 0;  // id of the AudioSystem that made voice_
};

}  // namespace engine
