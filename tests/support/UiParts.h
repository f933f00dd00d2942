#pragma once
// Builds the parts a UI fixture wires into a panel's fields: one call per field,
// instead of creating the child and adding its component by hand each time.
#include <string>

#include "engine/object/GameObject.h"

namespace testsupport {

// A new child `name` under `parent`, placed by a RectTransform as UI is, carrying a fresh T.
template <typename T>
T* AddChild(engine::Transform* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent, true)->AddComponent<T>();
}
template <typename T>
T* AddChild(engine::GameObject* parent, const std::string& name) {
  return AddChild<T>(parent->transform(), name);
}

}  // namespace testsupport
