#pragma once
// One finger on the screen as Input reports it for the current frame.
#include <glm/glm.hpp>

#include "engine/input/TouchPhase.h"

namespace engine {

struct Touch {
  int fingerId = 0;  // stable while the finger is down; SDL fingers get the lowest free id
  glm::vec2 position{0.f, 0.f};       // pixels, origin bottom-left, y up
  glm::vec2 deltaPosition{0.f, 0.f};  // pixels moved this frame
  glm::vec2 pressPosition{0.f, 0.f};  // pixels, where the finger went down
  TouchPhase phase = TouchPhase::Began;
  // Went down this frame; also true when it went down and up within the frame
  // (phase Ended), so a tap shorter than a frame is not lost.
  bool beganThisFrame = false;
};

}  // namespace engine
