/*
 * Adds the audio classes to the shared type registry and installs the clip loader, through which
 * Resources can then load an AudioClip.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  auto& registry = TypeRegistry::Instance();
  AudioClip::RegisterType(registry);
  AudioClip::RegisterLoader();
  AudioSource::RegisterType(registry);
  AudioListener::RegisterType(registry);
}

}  // namespace engine
