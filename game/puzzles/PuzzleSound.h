#pragma once
// Plays one of the game's named effects once at full volume through the sound
// manager; silently nothing when no scene (and so no sound manager) is running.
#include "core/SoundType.h"

class PuzzleSound {
 public:
  PuzzleSound() = delete;

  static void Play(SoundType type);
};
