/*
 * Hands acceleration readings from an exported C function to the running InputSystem.
 */
#include "engine/input/DeviceMotion.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// Keeps the function in the web build even when no C++ code calls it.
#define TRICKPATH_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define TRICKPATH_EXPORT
#endif

#include "engine/input/InputSystem.h"

namespace engine {

bool DeviceMotion::SetAcceleration(glm::vec3 g) {
  // Tested before the clamp, because std::clamp lets NaN through.
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return false;
  InputSystem* input = InputSystem::Find();
  if (!input) return false;
  auto held = [](float v) { return std::clamp(v, -kMaxG, kMaxG); };
  input->SetAcceleration({held(g.x), held(g.y), held(g.z)});
  return true;
}

}  // namespace engine

extern "C" TRICKPATH_EXPORT void trickpath_set_acceleration(float x, float y, float z) {
  engine::DeviceMotion::SetAcceleration({x, y, z});
}
