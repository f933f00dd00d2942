#pragma once
// The primary pointer as the drag routines follow it: the first touch when the screen
// is touched, else the left mouse button. Positions are screen pixels, origin
// bottom-left, y up.
#include <glm/glm.hpp>

class PrimaryPointer {
 public:
  PrimaryPointer() = delete;

  static bool Held();
  static glm::vec2 Position();
};
