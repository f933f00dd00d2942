#pragma once
namespace engine {
// Registers Animator and the AnimatorController loader (assets under Anim/).
void RegisterAnimTypes();
}  // namespace engine
