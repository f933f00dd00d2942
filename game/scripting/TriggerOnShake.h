#pragma once
// Fires in every frame in which the device's upward acceleration (y, in g) exceeds
// the fixed baseline oldY by more than minTriggerValue; oldY is editor-set and never
// updated, so a long jerk fires in each of its frames and the firing limit decides
// how often that counts. The S key going down (any platform with a keyboard) also
// fires, and makes the device vibrate. Checked after all other per-frame work.
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnShake : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kTestKey = "S";

  float newY = 0.f;              // g, this frame's acceleration y
  float oldY = 0.f;              // g, baseline
  float tempY = 0.f;             // g, newY - oldY
  float minTriggerValue = 1.5f;  // g

  void UpdateTrigger() override;
};
