/*
 * Forwards input questions from game code to the InputSystem of the current engine and keeps no
 * state of its own. Each call except IsKnownKey looks the system up again, so nothing here dangles
 * when an engine is replaced. When the lookup gives null, queries fall back to false, zero or an
 * empty touch, and Vibrate does nothing.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"

namespace engine {

// Needs no running engine, since it only consults the two name tables: keyboard first, then
// gamepad controls.
bool Input::IsKnownKey(const std::string& name) {
  return KeyNames::IsKnownKey(name) || PadNames::IsKnown(name);
}

bool Input::GetKey(const std::string& name) {
  auto* input = InputSystem::Find();
  return input && input->GetKey(name);
}
bool Input::GetKeyDown(const std::string& name) {
  auto* input = InputSystem::Find();
  return input && input->GetKeyDown(name);
}
bool Input::GetKeyUp(const std::string& name) {
  auto* input = InputSystem::Find();
  return input && input->GetKeyUp(name);
}
bool Input::anyKey() {
  auto* input = InputSystem::Find();
  return input && input->anyKey();
}
bool Input::anyKeyDown() {
  auto* input = InputSystem::Find();
  return input && input->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
  auto* input = InputSystem::Find();
  return input && input->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* input = InputSystem::Find();
  return input && input->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* input = InputSystem::Find();
  return input && input->GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
  auto* input = InputSystem::Find();
  return input ? input->mousePosition() : glm::vec2(0.f, 0.f);
}
glm::vec2 Input::mouseScrollDelta() {
  auto* input = InputSystem::Find();
  return input ? input->mouseScrollDelta() : glm::vec2(0.f, 0.f);
}

int Input::touchCount() {
  auto* input = InputSystem::Find();
  return input ? input->touchCount() : 0;
}
// The touch is returned by value, so the caller may keep it after the system rebuilds its list
// next frame.
Touch Input::GetTouch(int index) {
  auto* input = InputSystem::Find();
  return input ? input->GetTouch(index) : Touch{};
}

glm::vec3 Input::acceleration() {
  auto* input = InputSystem::Find();
  return input ? input->acceleration() : glm::vec3(0.f, 0.f, 0.f);
}
void Input::Vibrate() {
  if (auto* input = InputSystem::Find()) input->Vibrate();
}

}  // namespace engine
