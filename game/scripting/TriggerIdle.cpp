/*
 * Measures the time since the last press and asks to fire once per quiet stretch. On each update a
 * press resets the clock and the flag; otherwise the frame time is added and compared with
 * delayTime.
 */
#include "game/scripting/TriggerIdle.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace {
constexpr int kMouseButtons = 3;
}  // namespace

bool TriggerIdle::AnyPressThisFrame() {
  using engine::Input;
  if (Input::anyKeyDown()) return true;
  for (int button = 0; button < kMouseButtons; ++button) {
    if (Input::GetMouseButtonDown(button)) return true;
  }
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).beganThisFrame) return true;
  }
  return false;
}

void TriggerIdle::InitTrigger() {
  idleTime = 0.f;
  firedThisStretch_ = false;
}

void TriggerIdle::UpdateTrigger() {
  if (AnyPressThisFrame()) {
    InitTrigger();
    m_ResetEvent.Invoke();
    // The frame of a press adds no time, so the wait starts from zero.
    return;
  }
  idleTime += engine::Time::deltaTime();
  if (firedThisStretch_ || idleTime < delayTime) return;
  // Set before OnTrigger, so the stretch is used up even when the conditions or the limit refuse.
  firedThisStretch_ = true;
  OnTrigger();
}

void TriggerIdle::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerIdle, TriggerBase>("TriggerIdle")
      .Field("delayTime", &TriggerIdle::delayTime)
      .Field("m_ResetEvent", &TriggerIdle::m_ResetEvent)
      .Field("idleTime", &TriggerIdle::idleTime);
}
