#include "game/puzzles/L_3IceItem.h"

#include "engine/time/Scheduler.h"

namespace {
void CancelAll(engine::Component* owner) {
  if (auto* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(owner);
}
}  // namespace

void L_3IceItem::OnPointerDown(engine::PointerEventData&) { Press(); }
void L_3IceItem::OnPointerUp(engine::PointerEventData&) { Release(); }

void L_3IceItem::Press() {
  isPress = true;
  if (auto* scheduler = engine::Scheduler::Current()) scheduler->Invoke(this, "AddTime", kTickSeconds, [this] { AddTime(); });
}

void L_3IceItem::Release() {
  isPress = false;
  curTime = 0;
  CancelAll(this);
}

void L_3IceItem::AddTime() {
  curTime += 1;
  if (curTime < needTime) {
    if (auto* scheduler = engine::Scheduler::Current())
      scheduler->Invoke(this, "AddTime", kTickSeconds, [this] { AddTime(); });
  } else {
    triggerEvent.Invoke();
  }
}

void L_3IceItem::ClearTime() {
  curTime = 0;
  CancelAll(this);
}
