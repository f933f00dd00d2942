#pragma once
namespace engine {
// Registers GameObject, Transform, RectTransform and Behaviour for data files.
void RegisterObjectTypes();
}  // namespace engine
