/*
 * Keeps two flags for a held button: isDown lasts for the frame of the press, isPress until the
 * pointer lifts or leaves. The flags change before the events fire, so listeners see the new
 * state.
 */
#include "game/screens/ButtonPress.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/EndOfFrame.h"

namespace {

engine::Coroutine ClearFlagAtEndOfFrame(bool* flag) {
  co_await engine::EndOfFrame{};
  *flag = false;  // the runner stops the routine with its owner, so flag is alive
}

}  // namespace

void ButtonPress::OnPointerDown(engine::PointerEventData&) { PressDown(); }
void ButtonPress::OnPointerUp(engine::PointerEventData&) { Release(); }
void ButtonPress::OnPointerExit(engine::PointerEventData&) { Release(); }

void ButtonPress::PressDown() {
  isDown = true;
  isPress = true;
  ClearDownAtEndOfFrame();
  OnDownEvent.Invoke();
}

void ButtonPress::Release() {
  isPress = false;
  m_ExitEvent.Invoke();
}

void ButtonPress::LateUpdate() {
  // A tap that starts and ends between two LateUpdates fires no m_voidEvent, only the down and
  // exit events.
  if (isPress) m_voidEvent.Invoke();
}

// Release does not touch isDown; this routine is what turns it off.
void ButtonPress::ClearDownAtEndOfFrame() {
  if (engine::CoroutineRunner* runner = engine::CoroutineRunner::Current()) {
    runner->Start(this, ClearFlagAtEndOfFrame(&isDown));
  }
}

void ButtonPress::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ButtonPress, engine::Behaviour>("ButtonPress")
      .Field("m_voidEvent", &ButtonPress::m_voidEvent)
      .Field("m_ExitEvent", &ButtonPress::m_ExitEvent)
      .Field("OnDownEvent", &ButtonPress::OnDownEvent);
}
