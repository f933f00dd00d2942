/*
 * Turns pointer notifications into two flags and two events. A press switches the flags and starts
 * a routine that ends isButtonDown with the frame; Release resets both flags whether or not that
 * routine has run.
 */
#include "game/screens/ButtonDown.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/EndOfFrame.h"

namespace {

// The flag belongs to the component passed to the runner as owner, so the routine must not outlive
// it.
engine::Coroutine ClearFlagAtEndOfFrame(bool* flag) {
  co_await engine::EndOfFrame{};
  *flag = false;
}

}  // namespace

void ButtonDown::OnPointerDown(engine::PointerEventData&) { PressDown(); }
void ButtonDown::OnPointerUp(engine::PointerEventData&) { Release(); }

void ButtonDown::PressDown() {
  engine::Log::Info("OnPointerDown");
  // A second press leaves the flags alone.
  if (isButtonUp) {
    isButtonDown = true;
    isButtonUp = false;
    if (engine::CoroutineRunner* runner = engine::CoroutineRunner::Current()) {
      runner->Start(this, ClearFlagAtEndOfFrame(&isButtonDown));
    }
  }
  onButtonDown.Invoke();
}

void ButtonDown::Release() {
  isButtonDown = false;
  isButtonUp = true;
  onButtonUp.Invoke();
}

void ButtonDown::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ButtonDown, engine::Behaviour>("ButtonDown")
      .Field("onButtonDown", &ButtonDown::onButtonDown)
      .Field("onButtonUp", &ButtonDown::onButtonUp);
}
