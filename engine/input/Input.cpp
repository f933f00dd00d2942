#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"

namespace engine {

bool Input::IsKnownKey(const std::string& name) {
  return KeyNames::IsKnownKey(name) || PadNames::IsKnown(name);
}

bool Input::GetKey(const std::string& name) {
  auto* s = InputSystem::Find();
  return s && s->GetKey(name);
}
bool Input::GetKeyDown(const std::string& name) {
  auto* s = InputSystem::Find();
  return s && s->GetKeyDown(name);
}
bool Input::GetKeyUp(const std::string& name) {
  auto* s = InputSystem::Find();
  return s && s->GetKeyUp(name);
}
bool Input::anyKey() {
  auto* s = InputSystem::Find();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  auto* s = InputSystem::Find();
  return s && s->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
  auto* s = InputSystem::Find();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = InputSystem::Find();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = InputSystem::Find();
  return s && s->GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
  auto* s = InputSystem::Find();
  return s ? s->mousePosition() : glm::vec2(0.f, 0.f);
}
glm::vec2 Input::mouseScrollDelta() {
  auto* s = InputSystem::Find();
  return s ? s->mouseScrollDelta() : glm::vec2(0.f, 0.f);
}

int Input::touchCount() {
  auto* s = InputSystem::Find();
  return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = InputSystem::Find();
  return s ? s->GetTouch(index) : Touch{};
}

glm::vec3 Input::acceleration() {
  auto* s = InputSystem::Find();
  return s ? s->acceleration() : glm::vec3(0.f, 0.f, 0.f);
}
void Input::Vibrate() {
  if (auto* s = InputSystem::Find()) s->Vibrate();
}

}  // namespace engine
