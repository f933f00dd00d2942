/*
 * Awake builds the channels that playback, muting, pitch and clip clearing then work on, and Start
 * loads the stored volumes and switches onto them, so Awake has to run first. An effect takes an
 * idle channel from FindAudioChannel, while music reuses its single channel. Muting and playing
 * are independent: the play methods don't look at soundOpen or musicOpen, and the mute flag on the
 * channel does the silencing. Switch changes are written to the preferences at once, volume
 * changes only through SaveVolume.
 */
#include "core/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"

namespace {
engine::PlayerPrefs& Prefs() { return engine::PlayerPrefs::Instance(); }
}  // namespace

void SoundManager::Awake() {
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  // Emptied first, so the list holds just the channels made here, even if it was filled before
  // through the registered field.
  audioChannels.clear();
  for (std::int32_t i = 0; i < audioChannelCount; ++i) audioChannels.emplace_back(MakeChannel());
  musicChannel = MakeChannel();
}

void SoundManager::Start() {
  InitVolume();
  // A missing key counts as SOUND_OPEN, and ResumeSound then writes that default to the store. A
  // stored number other than the two constants leaves the switch and the mute flags as they are.
  std::int32_t sound = Prefs().GetInt(kSoundKey, SOUND_OPEN);
  if (sound == SOUND_OPEN) {
    ResumeSound();
  } else if (sound == SOUND_MUTE) {
    StopSound();
  }
  std::int32_t music = Prefs().GetInt(kMusicKey, SOUND_OPEN);
  if (music == SOUND_OPEN) {
    ResumeMusic();
  } else if (music == SOUND_MUTE) {
    StopMusic();
  }
}

engine::AudioSource* SoundManager::MakeChannel() {
  // Added switched to manual play, so no channel starts by itself when enabled.
  auto source = std::make_unique<engine::AudioSource>();
  source->set_playOnAwake(false);
  // The game object takes ownership of the source; the returned pointer only refers to it.
  return static_cast<engine::AudioSource*>(gameObject()->AddComponent(std::move(source)));
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadClip(const std::string& clipName) {
  return engine::Resources::Load<engine::AudioClip>(kClipFolder + clipName);
}

engine::AudioSource* SoundManager::PlayAudio(const std::string& clipName, bool loop, float vol) {
  engine::AudioSource* channel = FindAudioChannel();
  if (!channel) {
    engine::Log::Error("null == audio source");
    return nullptr;
  }
  channel->set_clip(LoadClip(clipName));
  channel->set_loop(loop);
  // The product is fixed when the effect starts: audioVolume 0.5 and vol 0.8 play at 0.4. A later
  // change of audioVolume reaches only effects started after it.
  channel->set_volume(audioVolume * vol);
  channel->Play();
  return channel;
}

// SoundType::Coin becomes "Coin", which LoadClip turns into "Sound/Coin".
engine::AudioSource* SoundManager::PlayAudio(SoundType type, bool loop, float vol) {
  return PlayAudio(std::string(SoundTypeName(type)), loop, vol);
}

void SoundManager::PlayMusic(const std::string& clipName, bool loop, float vol) {
  engine::AudioSource* channel = musicChannel.get();
  if (!channel) return;
  channel->set_clip(LoadClip(clipName));
  channel->set_loop(loop);
  // Kept apart from the product so that SetMusicVolume can scale from it again.
  musicBaseVolume_ = vol;
  channel->set_volume(musicVolume * vol);
  channel->Play();
}

// Music started with vol 0.5 goes to 0.4 for factor 0.8 and back to 0.5 for factor 1. The factor
// is not stored until SaveVolume runs.
void SoundManager::SetMusicVolume(float factor) {
  musicVolume = factor;
  if (engine::AudioSource* channel = musicChannel.get())
    channel->set_volume(musicVolume * musicBaseVolume_);
}

// Covers idle channels too, because the next effect may land on one and PlayAudio does not set the
// mute flag.
void SoundManager::StopSound() {
  for (auto& channel : audioChannels) {
    if (channel) channel->set_mute(true);
  }
  soundOpen = false;
  Prefs().SetInt(kSoundKey, SOUND_MUTE);
}

void SoundManager::ResumeSound() {
  for (auto& channel : audioChannels) {
    if (channel) channel->set_mute(false);
  }
  Prefs().SetInt(kSoundKey, SOUND_OPEN);
  soundOpen = true;
}

void SoundManager::StopMusic() {
  if (musicChannel) musicChannel->set_mute(true);
  musicOpen = false;
  Prefs().SetInt(kMusicKey, SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
  if (musicChannel) musicChannel->set_mute(false);
  musicOpen = true;
  Prefs().SetInt(kMusicKey, SOUND_OPEN);
}

// Sets the factors only. Start calls it before music is touched; a channel already playing keeps
// its volume.
void SoundManager::InitVolume() {
  audioVolume = Prefs().GetFloat(kAudioVolumeKey, 1.f);
  musicVolume = Prefs().GetFloat(kMusicVolumeKey, 1.f);
}

void SoundManager::SaveVolume() {
  Prefs().SetFloat(kAudioVolumeKey, audioVolume);
  Prefs().SetFloat(kMusicVolumeKey, musicVolume);
}

engine::AudioSource* SoundManager::FindAudioChannel() const {
  for (const auto& channel : audioChannels) {
    // Tests for playing, not for audible, so a muted effect still counts as busy.
    if (channel && !channel->isPlaying()) return channel.get();
  }
  return nullptr;
}

void SoundManager::ChangePitch() {
  for (auto& channel : audioChannels) {
    if (channel && channel->isPlaying()) channel->set_pitch(kChangedPitch);
  }
}

// Includes idle channels, since one whose effect ended after ChangePitch may still carry the
// changed pitch into its next effect.
void SoundManager::ResumePitch() {
  for (auto& channel : audioChannels) {
    if (channel) channel->set_pitch(1.f);
  }
}

void SoundManager::ClearAllAudioClip() {
  for (auto& channel : audioChannels) {
    if (channel) channel->set_clip(nullptr);
  }
}

void SoundManager::ClearMusicAudioClip() {
  if (musicChannel) musicChannel->set_clip(nullptr);
}

void SoundManager::RegisterType(engine::TypeRegistry& registry) {
  // The registered name "PlayAudio" leads to PlayAudioOnce, so a call by name passes just a clip
  // name and gets no channel back.
  registry.Register<SoundManager, engine::Behaviour>("SoundManager")
      .Field("audioChannelCount", &SoundManager::audioChannelCount)
      .Field("audioChannels", &SoundManager::audioChannels)
      .Field("musicChannel", &SoundManager::musicChannel)
      .Field("soundOpen", &SoundManager::soundOpen)
      .Field("musicOpen", &SoundManager::musicOpen)
      .Field("audioVolume", &SoundManager::audioVolume)
      .Field("musicVolume", &SoundManager::musicVolume)
      .Method("PlayAudio", &SoundManager::PlayAudioOnce)
      .Method("StopSound", &SoundManager::StopSound)
      .Method("ResumeSound", &SoundManager::ResumeSound)
      .Method("StopMusic", &SoundManager::StopMusic)
      .Method("ResumeMusic", &SoundManager::ResumeMusic)
      .Method("InitVolume", &SoundManager::InitVolume)
      .Method("SaveVolume", &SoundManager::SaveVolume)
      .Method("ChangePitch", &SoundManager::ChangePitch)
      .Method("ResumePitch", &SoundManager::ResumePitch)
      .Method("ClearAllAudioClip", &SoundManager::ClearAllAudioClip)
      .Method("ClearMusicAudioClip", &SoundManager::ClearMusicAudioClip);
}
