#pragma once
// Common base of every trigger: three hooks, optional conditions with a combining
// rule, and a firing limit. Trigger kinds notice something and ask to fire through
// OnTrigger; conditions and the limit then decide.
//
// Timing: InitTrigger runs in Start (before the first frame); UpdateTrigger every
// LateUpdate. A kind with its own after-frame work overrides LateUpdate instead.
// Hooks run synchronously inside OnTrigger, and the count rises only after they have
// all returned (a hook that re-fires the same trigger re-enters with the old count).
#include <limits>
#include <vector>

#include "engine/hooks/BoolEvent.h"
#include "engine/hooks/TransformEvent.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/scripting/BaseCondition.h"
#include "game/scripting/EContitionType.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerBase : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kUnlimited = std::numeric_limits<int>::max();

  engine::BoolEvent m_booEvent;             // fired with true on every firing
  engine::VoidEvent m_voidEvent;            // fired on every firing
  engine::TransformEvent m_transformEvent;  // fired with a null transform
  bool trigger = false;                     // fired at least once since the last reset
  int triggerMaxCount = kUnlimited;         // firings allowed
  int triggerCount = 0;                     // firings so far
  std::vector<engine::Ref<BaseCondition>> conditionList;
  EContitionType conditionType = EContitionType::AND;

  // Fires when the conditions pass and the limit is not reached.
  void OnTrigger();
  // Fires the three hooks unconditionally (no conditions, no count).
  void TriggerEvent();
  // Combined answer of the conditions: true for an empty list; every condition is
  // asked, in order, with no short cut.
  bool VerifyCondition();
  // Runs InitTrigger again.
  void Init() { InitTrigger(); }
  // Drops every hook call (wired and run-time); later firings still count but call nothing.
  void ClearAllEvent();

  virtual void InitTrigger() {}
  virtual void UpdateTrigger() {}
  // Clears `trigger` and the count, so the trigger may fire again up to its limit.
  virtual void ResetTrigger();

  void Start() override { InitTrigger(); }
  void LateUpdate() override { UpdateTrigger(); }

  bool eventsCleared() const { return eventsCleared_; }

 private:
  bool eventsCleared_ = false;
};
