#pragma once
namespace engine {
// Registers the tween enums (Ease, LoopType, RotateMode) by name for data files.
void RegisterTweenTypes();
}  // namespace engine
