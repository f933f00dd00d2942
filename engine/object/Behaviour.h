#pragma once
// A component with an enabled switch. Turning it off delivers OnDisable and stops
// its Update, FixedUpdate, physics and pointer notifications.
#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

class Behaviour : public Component {
 public:
  static void RegisterType(TypeRegistry& registry);

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool IsSwitchedOn() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace engine
