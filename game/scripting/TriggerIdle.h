#pragma once
// Fires once the player has pressed nothing for delayTime seconds of game time: no
// key, no mouse button, no finger going down. Every press starts the wait over and
// fires m_ResetEvent (a level can restart a countdown display with it). After firing
// it waits for the next press before counting again, so one quiet stretch fires once.
#include "engine/hooks/VoidEvent.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}

class TriggerIdle : public TriggerBase {
 public:
  float delayTime = 0.f;           // seconds without a press
  engine::VoidEvent m_ResetEvent;  // fired at every press
  float idleTime = 0.f;            // run time: seconds since the last press (or the start)

  static void RegisterType(engine::TypeRegistry& registry);
  // A key, a mouse button or a finger went down this frame.
  static bool AnyPressThisFrame();

  void InitTrigger() override;
  void UpdateTrigger() override;

 private:
  bool firedThisStretch_ = false;
};
