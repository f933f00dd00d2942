/*
 * Keeps a source's settings and mirrors them to one backend voice, made on the first Play. Setters
 * store the value first and then push it if a voice exists; otherwise ApplySettings sends
 * everything when the voice is made. Playing, pausing and stopping go through AudioSystem, not
 * straight to the backend, so that its master pause bookkeeping stays right. One-shots have voices
 * of their own, which the system finds by this source's instance id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

AudioSource::~AudioSource() { ReleaseVoice(); }

// A voice id means something only to the system that made it, so the stored system id must match
// too. After a change of engine this yields null and the old id is left alone.
AudioSystem* AudioSource::VoiceSystem() const {
  AudioSystem* system = AudioSystem::Current();
  return system && voice_ && system->id() == voiceSystem_ ? system : nullptr;
}

VoiceId AudioSource::Voice() {
  AudioSystem* system = AudioSystem::Current();
  if (!system) return 0;
  if (voice_ && system->id() == voiceSystem_) return voice_;
  // If no voice can be made, voice_ stays 0, ApplySettings does nothing and the next Play tries
  // again.
  voice_ = system->CreateVoice();
  voiceSystem_ = system->id();
  ApplySettings();
  return voice_;
}

void AudioSource::ApplySettings() {
  AudioSystem* system = VoiceSystem();
  if (!system) return;
  AudioBackend& out = system->backend();
  out.SetClip(voice_, clip_);
  out.SetGain(voice_, GainFactor());
  out.SetPitch(voice_, DevicePitch());
  out.SetLoop(voice_, loop_);
}

void AudioSource::ReleaseVoice() {
  // Done apart from the voice, because a source that has only played one-shots never made a voice
  // of its own.
  if (AudioSystem* system = AudioSystem::Current()) system->StopOneShots(instanceId());
  if (AudioSystem* system = VoiceSystem()) system->ReleaseVoice(voice_);
  voice_ = 0;
  voiceSystem_ = 0;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  if (AudioSystem* system = VoiceSystem()) {
    // Stopping through the system also drops the voice from the set held by the master pause;
    // otherwise it would still be reported as playing.
    system->StopVoice(voice_);
    system->backend().SetClip(voice_, clip_);
  }
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (AudioSystem* system = VoiceSystem()) system->backend().SetLoop(voice_, loop_);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyGain();
}

void AudioSource::ApplyGain() {
  if (AudioSystem* system = VoiceSystem()) system->backend().SetGain(voice_, GainFactor());
  // Only the source's factor is sent; the system multiplies it by each one-shot's own scale.
  // Muting sends 0, and unmuting brings the old loudness back.
  if (AudioSystem* system = AudioSystem::Current())
    system->SetOneShotGainFactor(instanceId(), GainFactor());
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = pitch;
  // Reaches the source's own voice only; one-shots already playing keep the pitch they started
  // with.
  if (AudioSystem* system = VoiceSystem()) system->backend().SetPitch(voice_, DevicePitch());
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}': cannot play while disabled or inactive",
                 gameObject() ? gameObject()->name() : "");
    return;
  }
  if (!clip_) return;
  VoiceId voice = Voice();
  if (!voice) return;
  AudioSystem::Current()->PlayVoice(
      voice, ClipStartedEvent{clip_->path(), gameObject()->name(), loop_, false});
}

void AudioSource::Stop() {
  if (AudioSystem* system = VoiceSystem()) system->StopVoice(voice_);
  if (AudioSystem* system = AudioSystem::Current()) system->StopOneShots(instanceId());
}

void AudioSource::Pause() {
  if (AudioSystem* system = VoiceSystem()) system->PauseVoice(voice_);
}

void AudioSource::UnPause() {
  if (AudioSystem* system = VoiceSystem()) system->ResumeVoice(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}': cannot play a one-shot while disabled or inactive",
                 gameObject() ? gameObject()->name() : "");
    return;
  }
  AudioSystem* system = AudioSystem::Current();
  if (!clip || !system) return;
  // Built before the call below, which moves clip away.
  ClipStartedEvent started{clip->path(), gameObject()->name(), false, true};
  // A negative scale becomes 0, but one above 1 is passed on unchanged.
  system->PlayOneShot(instanceId(), std::move(clip), std::max(volumeScale, 0.f), GainFactor(),
                      DevicePitch(), started);
}

bool AudioSource::isPlaying() const {
  if (AudioSystem* system = VoiceSystem(); system && system->StateOf(voice_) == VoiceState::Playing)
    return true;
  AudioSystem* system = AudioSystem::Current();
  return system && system->IsOneShotPlaying(instanceId());
}

float AudioSource::time() const {
  AudioSystem* system = VoiceSystem();
  return system ? static_cast<float>(system->backend().Time(voice_)) : 0.f;
}

void AudioSource::set_time(float seconds) {
  if (AudioSystem* system = VoiceSystem()) system->backend().SetTime(voice_, seconds);
}

void AudioSource::OnEnable() {
  // Tests the clip here too, so a source without one stays quiet when enabled.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// The destructor releases again, but by then voice_ is 0 and the one-shots are gone, so the second
// pass finds nothing to do.
void AudioSource::OnDestroy() { ReleaseVoice(); }

void AudioSource::RegisterType(TypeRegistry& registry) {
  registry.Register<AudioSource, Behaviour>("AudioSource")
      .Property<std::shared_ptr<AudioClip>>("clip", &AudioSource::clip, &AudioSource::set_clip)
      .Property<bool>("loop", &AudioSource::loop, &AudioSource::set_loop)
      .Property<float>("volume", &AudioSource::volume, &AudioSource::set_volume)
      .Property<float>("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
      .Property<bool>("mute", &AudioSource::mute, &AudioSource::set_mute)
      .Property<bool>("playOnAwake", &AudioSource::playOnAwake, &AudioSource::set_playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("set_mute", &AudioSource::set_mute)
      .Method("set_loop", &AudioSource::set_loop)
      .Method("set_volume", &AudioSource::set_volume)
      .Method("set_pitch", &AudioSource::set_pitch);
}

}  // namespace engine
