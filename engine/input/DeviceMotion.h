#pragma once
// The device's acceleration as the page reports it: the browser's devicemotion
// events, in g (the page divides m/s² by 9.81), handed to the running InputSystem,
// where the shake puzzles read it (Input::acceleration). The page calls the exported
//   trickpath_set_acceleration(x, y, z)
// on each event. Outside input: a value that is not finite is dropped and the rest
// are held to +/- kMaxG. Without an input system the call does nothing.
#include <glm/vec3.hpp>

namespace engine {

class DeviceMotion {
 public:
  static constexpr float kMaxG = 16.f;

  // False (dropped) when a component is not finite or no input system runs.
  static bool SetAcceleration(glm::vec3 g);
};

}  // namespace engine

extern "C" void trickpath_set_acceleration(float x, float y, float z);
