#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<AudioClip>("AudioClip");
  AudioClip::RegisterLoader();
  r.Register<AudioSource, Behaviour>("AudioSource")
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
  r.Register<AudioListener, Behaviour>("AudioListener");
}

}  // namespace engine
