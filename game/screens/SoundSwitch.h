#pragma once
// The player's sound switch as the pause and info screens show it: one button turns
// music and effects off together, or both back on, and its image shows the state.
// Both do nothing without a SoundManager. Main thread only.
#include <memory>

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"

class SoundSwitch {
 public:
  // Off when effects are on (the effects switch decides for both), else on.
  static void Toggle();
  // Puts openSprite or closeSprite on image; nothing when image is gone.
  static void ShowState(const engine::Ref<engine::Image>& image,
                        const std::shared_ptr<engine::Sprite>& openSprite,
                        const std::shared_ptr<engine::Sprite>& closeSprite);
};
