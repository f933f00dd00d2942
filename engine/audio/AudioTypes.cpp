#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  auto& r = TypeRegistry::Instance();
  AudioClip::RegisterType(r);
  AudioClip::RegisterLoader();
  AudioSource::RegisterType(r);
  AudioListener::RegisterType(r);
}

}  // namespace engine
