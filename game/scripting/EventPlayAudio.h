#pragma once
// Plays a sound effect once at volume 1 through the sound manager. The "loop"
// variants play once as well (nothing here loops). A SoundType plays the clip of its
// name ("HitWall" -> "Sound/HitWall").
#include <string>

#include "core/SoundType.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventPlayAudio : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  SoundType soundType = SoundType::OpenDoor;

  void Play() { Play(soundType); }
  void PlayLoop() { Play(soundType); }
  void Play(const std::string& sound);
  void Play(SoundType _soundType);
  void PlayLoop(SoundType _soundType) { Play(_soundType); }

  // Hook entry points for the overloads (hooks name operations, not signatures):
  // a sound or SoundType name, and a SoundType value.
  void PlayByName(const std::string& sound) { Play(sound); }
  void PlayType(int type) { Play(static_cast<SoundType>(type)); }
  void PlayLoopType(int type) { PlayLoop(static_cast<SoundType>(type)); }
};
