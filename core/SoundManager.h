#pragma once
// Background music on one music channel and sound effects on a fixed set of effect
// channels, all engine AudioSources on the manager's own object; the player's sound
// and music switches and the two volume factors live in the preference store.
// Reached through SoundManager::Instance(); survives scene loads.
//
// Timing: the channels are made in Awake (audioChannelCount effect channels, then the
// music channel); the stored switches and volumes are applied in Start.
//
// Effects never steal a channel: with every effect channel playing, PlayAudio logs
// "null == audio source" and drops the effect. With effects switched off an effect
// still plays, muted, and occupies its channel until it ends.
//
// Volumes are 0..1 factors: an effect plays at audioVolume × vol, music at
// musicVolume × vol. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/SoundType.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class SoundManager : public Singleton<SoundManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr std::int32_t SOUND_OPEN = 1;
  static constexpr std::int32_t SOUND_MUTE = 2;
  // Preference keys.
  static constexpr const char* kSoundKey = "SoundQuor";          // int: SOUND_OPEN or SOUND_MUTE
  static constexpr const char* kMusicKey = "MusicKey";           // int: SOUND_OPEN or SOUND_MUTE
  static constexpr const char* kAudioVolumeKey = "audioVolume";  // float factor
  static constexpr const char* kMusicVolumeKey = "musicVolume";  // float factor
  static constexpr const char* kClipFolder = "Sound/";
  static constexpr float kChangedPitch = 0.7f;

  // Plays an effect; the channel used, or null when every channel is busy.
  engine::AudioSource* PlayAudio(const std::string& clipName, bool loop = false, float vol = 1.f);
  engine::AudioSource* PlayAudio(SoundType type, bool loop = false, float vol = 1.f);
  // An effect at full volume, once (for hooks).
  void PlayAudioOnce(const std::string& clipName) { PlayAudio(clipName, false, 1.f); }
  // Replaces whatever the music channel played.
  void PlayMusic(const std::string& clipName, bool loop, float vol);

  // The switches: mute or unmute the effect channels (the music channel) and store the
  // switch under kSoundKey (kMusicKey). Nothing is stopped.
  void StopSound();
  void ResumeSound();
  void StopMusic();
  void ResumeMusic();
  bool SoundOpen() const { return soundOpen; }
  bool MusicOpen() const { return musicOpen; }

  // The two volume factors read from, and written to, the store.
  void InitVolume();
  void SaveVolume();
  // A new music factor, applied at once to the music playing, at the volume it was
  // started with (musicVolume × the vol given to PlayMusic), as a restart would play it.
  void SetMusicVolume(float factor);

  // The first effect channel, in list order, that is not playing; null when none.
  engine::AudioSource* FindAudioChannel() const;
  // Pitch kChangedPitch on the channels playing now; the others keep theirs.
  void ChangePitch();
  // Pitch 1 on every effect channel.
  void ResumePitch();
  void ClearAllAudioClip();
  void ClearMusicAudioClip();

  void Awake() override;
  void Start() override;

  std::int32_t audioChannelCount = 10;
  std::vector<engine::Ref<engine::AudioSource>> audioChannels;
  engine::Ref<engine::AudioSource> musicChannel;
  bool soundOpen = true;
  bool musicOpen = true;
  float audioVolume = 1.f;
  float musicVolume = 1.f;

 private:
  float musicBaseVolume_ = 1.f;  // the vol of the last PlayMusic
  engine::AudioSource* MakeChannel();
  static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& clipName);
};
