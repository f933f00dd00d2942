/*
 * Reads the input state anew on each call; Position prefers touch 0 even with the mouse down.
 */
#include "game/puzzles/PrimaryPointer.h"

#include "engine/input/Input.h"

bool PrimaryPointer::Held() {
  return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

glm::vec2 PrimaryPointer::Position() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}
