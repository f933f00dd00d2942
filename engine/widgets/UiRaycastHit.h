#pragma once
// One UI element under a screen point, as found by UiRaycaster. Raw pointers: valid
// for the current frame only.
namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiRaycastHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;  // of the canvas
  int drawIndex = 0;     // drawing order within the canvas (later draws on top)
};

}  // namespace engine
