/*
 * Forwards master volume and pause to the current engine's AudioSystem, looked up on each call, so
 * no state is kept here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"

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
  // This is the pause in effect, so it also reads true while the app is covered, even after
  // set_pause(false).
  return system && system->paused();
}

void AudioListener::set_pause(bool paused) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(paused);
}

void AudioListener::RegisterType(TypeRegistry& registry) {
  registry.Register<AudioListener, Behaviour>("AudioListener");
}

}  // namespace engine
