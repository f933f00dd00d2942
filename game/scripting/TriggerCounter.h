#pragma once
// Counts calls from other components' hooks and fires once the count reaches
// needCount. The count keeps growing past needCount, so every later AddCount1 fires
// again (the firing limit decides whether that counts). Initialisation (Start, or
// Init from a hook) zeroes the count.
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCounter : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  int needCount = 0;
  int curCount = 0;

  void InitTrigger() override;
  // Adds one, then fires when curCount >= needCount.
  void AddCount1();
  // Fires when curCount >= needCount, without counting.
  void Judge();
};
