#pragma once
// What a pointer handler receives: the state of one pointer (the mouse, one mouse
// button, or one touch) as the event system sees it at the moment of the event.
// One instance lives per pointer for as long as the pointer is tracked, so handlers
// may compare the objects below between calls; they must not keep the reference
// beyond the call.
//
// Coordinates are screen pixels, origin at the bottom-left, y up.
#include <glm/glm.hpp>

#include "engine/input/PointerButton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

struct PointerEventData {
  // Mouse buttons use the ids below; touches use their finger id (0, 1, ...).
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  int pointerId = kMouseLeftId;
  glm::vec2 position{0.f, 0.f};       // pixels
  glm::vec2 delta{0.f, 0.f};          // pixels moved since the previous frame
  glm::vec2 pressPosition{0.f, 0.f};  // pixels, where the current press began
  glm::vec2 scrollDelta{0.f, 0.f};    // wheel notches this frame; +y scrolls up/away
  PointerButton button = PointerButton::Left;
  // Presses in a row on the same object, each within kMultiClickSeconds of the last.
  int clickCount = 0;
  float clickTime = 0.f;  // unscaled seconds of the last press
  bool pressed = false;   // between the press and the release of this pointer
  bool dragging = false;  // past the drag threshold since the press
  // Still a click candidate (cleared when a drag goes to another object than the press).
  bool eligibleForClick = false;

  // The object that received OnPointerDown (or takes the click), until release.
  Ref<GameObject> pointerPress;
  // The object the raycast hit at the press, before looking for a handler.
  Ref<GameObject> rawPointerPress;
  // The object currently under the pointer (the raw raycast hit).
  Ref<GameObject> pointerEnter;
  // The object receiving drag events for the current press.
  Ref<GameObject> pointerDrag;
  // The top-most object under the pointer this frame (raw raycast hit), or null.
  Ref<GameObject> pointerCurrentRaycast;

  // Where the pointer hits the world (world units), when the hit came from a world
  // raycaster; false for UI hits and for no hit.
  bool hasWorldPosition = false;
  glm::vec3 worldPosition{0.f, 0.f, 0.f};

  // A handler sets this to tell later handlers of the same event it was dealt with.
  // Reset before every event.
  bool used = false;
  void Use() { used = true; }

  bool IsMouse() const { return pointerId < 0; }
};

}  // namespace engine
