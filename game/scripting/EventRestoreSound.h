#pragma once
// Remembers the player's sound and music switches as the level starts and puts them
// back on Restore. For a level whose trick is switching the sound off (the sleeping
// guard): winning it must not leave the game muted for good. Without a SoundManager
// both do nothing.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventRestoreSound : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Run time: the switches as the level found them.
  bool soundWasOpen = true;
  bool musicWasOpen = true;

  void Start() override;
  void Restore();

 private:
  bool remembered_ = false;
};
