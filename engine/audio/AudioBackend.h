#pragma once
// What the audio system needs from a sound output: voices (one playing clip each)
// with gain, pitch, loop and a playing state. Voice ids are never 0 and never
// reused by one backend; calls with an unknown id do nothing.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // 0 when no voice can be made (logged).
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  // Setting a clip stops the voice. A null clip makes Play do nothing.
  virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;    // linear, 0..1
  virtual void SetPitch(VoiceId voice, float pitch) = 0;  // playback rate factor, > 0
  virtual void SetLoop(VoiceId voice, bool loop) = 0;

  // Play starts from the beginning; Resume continues a paused voice.
  virtual void Play(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;

  virtual VoiceState State(VoiceId voice) const = 0;
  // Playback position in seconds of the clip (not scaled by pitch).
  virtual double Time(VoiceId voice) const = 0;
  virtual void SetTime(VoiceId voice, double seconds) = 0;

  virtual void SetMasterGain(float gain) = 0;
  // Moves playback on by `seconds` of wall time. Real devices play by themselves and
  // ignore it; the headless backend plays only through this.
  virtual void Advance(double seconds) {}
};

}  // namespace engine
