#pragma once
// What a UI element inherits from its ancestors while a canvas is walked: the
// canvas-group alpha and switches, and the screen clip rectangle (pixels).
#include "engine/object/RectTransform.h"

namespace engine {

struct UiNodeState {
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels; meaningful when clipped

  // Whether a screen point survives the clip (always, when not clipped).
  bool PassesClip(glm::vec2 p) const {
    return !clipped || (clip.width > 0.f && clip.height > 0.f && clip.Contains(p));
  }
};

}  // namespace engine
