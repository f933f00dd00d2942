#pragma once
// Static access to the current engine's InputSystem, for game code:
//   if (Input::GetKeyDown("Space")) Jump();
// Without an engine or an InputSystem every query reads as nothing pressed.
#include <glm/glm.hpp>
#include <string>

#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static bool IsKnownKey(const std::string& name);
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  static bool anyKey();
  static bool anyKeyDown();

  // 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();     // pixels, origin bottom-left, y up
  static glm::vec2 mouseScrollDelta();  // wheel notches this frame

  static int touchCount();
  static Touch GetTouch(int index);

  static glm::vec3 acceleration();  // g; zero on desktop
  static void Vibrate();
};

}  // namespace engine
