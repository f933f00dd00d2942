#pragma once
// Alternates between two reactions: with curIndex 0 TriggerEvent fires m_voidOneEvent
// and sets curIndex 1; with 1 it fires m_voidTwoEvent and sets 0; any other value
// does nothing, ever.
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventTwoEventCycle : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::VoidEvent m_voidOneEvent;
  engine::VoidEvent m_voidTwoEvent;
  int curIndex = 0;

  void TriggerEvent();
};
