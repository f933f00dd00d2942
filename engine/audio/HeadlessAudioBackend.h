#pragma once
// A backend without a device: voices play by moving a position along the clip's
// length, only when Advance is called (the audio system calls it once per frame with
// the frame's duration), so runs are reproducible. Pitch scales the rate: a 1 s clip
// at pitch 2 ends after 0.5 s.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "headless"; }

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double Time(VoiceId voice) const override;
  void SetTime(VoiceId voice, double seconds) override;
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void Advance(double seconds) override;

  // For tests: what a real device would be told.
  float Gain(VoiceId voice) const;
  float masterGain() const { return masterGain_; }
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double length = 0.0;    // seconds
    double position = 0.0;  // seconds into the clip
    float gain = 1.f;
    float pitch = 1.f;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  static void AdvanceVoice(Voice& voice, double seconds);

  std::map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  float masterGain_ = 1.f;
};

}  // namespace engine
