#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
  AudioSystem* system = AudioSystem::Current();
  return system ? system->volume() : 1.f;
}

void AudioListener::set_volume(float volume) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(volume);
}

bool AudioListener::pause() {
  AudioSystem* system = AudioSystem::Current();
  return system && system->paused();
}

void AudioListener::set_pause(bool paused) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(paused);
}

}  // namespace engine
