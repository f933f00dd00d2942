#pragma once
// The ear of the scene. The statics reach the current engine's AudioSystem: the
// master volume (0..1) and a pause of every sound (paused sources still count as
// playing). Without an AudioSystem they read 1 and false and setting them does nothing.
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class AudioListener : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  static float volume();
  static void set_volume(float volume);
  static bool pause();
  static void set_pause(bool paused);
};

}  // namespace engine
