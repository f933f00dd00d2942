#pragma once
namespace engine {
// Registers the input enums (PointerButton, TouchPhase, PointerEventType) for data files.
void RegisterInputTypes();
}  // namespace engine
