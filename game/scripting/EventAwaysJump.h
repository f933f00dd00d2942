#pragma once
// Keeps the controller's current unit jumping: enabling the component, and every
// Jump, starts a repeating delayed call of CallJump (no initial delay, every 0.1 s).
// The unit refuses jumps while airborne or outside the Game state, so it jumps again
// each time it lands. Each Jump adds one more repeating call (two calls make two
// attempts every 0.1 s); StopJump and disabling cancel all of this component's calls.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventAwaysJump : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kJumpPeriod = 0.1f;  // seconds between attempts
  static constexpr const char* kCallName = "CallJump";

  void Jump();
  // Asks the current unit to jump once.
  void CallJump();
  void StopJump();

  void OnEnable() override { Jump(); }
  void OnDisable() override { StopJump(); }
};
