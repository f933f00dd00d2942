#pragma once
// Voices as OpenAL sources on the default output device. Each clip is uploaded once
// into a buffer that lives as long as the backend. Open() returns null (with the
// reason) when there is no device, so the audio system can fall back to headless.
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALAudioBackend : public AudioBackend {
 public:
  static std::unique_ptr<OpenALAudioBackend> Open(std::string& error);
  ~OpenALAudioBackend() override;

  const char* name() const override { return "openal"; }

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
  void SetMasterGain(float gain) override;

 private:
  OpenALAudioBackend(ALCdevice* device, ALCcontext* context);
  // The OpenAL source of a voice, 0 when unknown.
  unsigned SourceOf(VoiceId voice) const;
  // The buffer holding a clip, uploaded on first use; 0 when the clip cannot be played.
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::map<VoiceId, unsigned> sources_;
  std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, unsigned>> buffers_;
  VoiceId nextId_ = 1;
};

}  // namespace engine
