/*
 * Counts held seconds through a chain of one-shot invokes: Press schedules the first AddTime, and
 * an AddTime that is still short of needTime schedules the next. Release and ClearTime break the
 * chain by cancelling the pending invoke. Wherever curTime changes, ShowStages follows and derives
 * the visible stages from it.
 */
#include "game/puzzles/L_3IceItem.h"

#include "engine/reflect/TypeRegistry.h"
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
  if (auto* scheduler = engine::Scheduler::Current())
    scheduler->Invoke(this, "AddTime", kTickSeconds, [this] { AddTime(); });
}

void L_3IceItem::Release() {
  isPress = false;
  curTime = 0;
  CancelAll(this);
  ShowStages();
}

void L_3IceItem::AddTime() {
  curTime += 1;
  ShowStages();
  // With needTime 5, ticks 1 to 4 schedule another and the fifth fires; a needTime of 0 or less
  // fires on the first tick.
  if (curTime < needTime) {
    if (auto* scheduler = engine::Scheduler::Current())
      scheduler->Invoke(this, "AddTime", kTickSeconds, [this] { AddTime(); });
  } else {
    triggerEvent.Invoke();
  }
}

// Leaves isPress as it is, unlike Release.
void L_3IceItem::ClearTime() {
  curTime = 0;
  CancelAll(this);
  ShowStages();
}

void L_3IceItem::ShowStages() {
  for (std::size_t i = 0; i < stageList.size(); ++i) {
    // With curTime 2, stages 0 and 1 show and the rest hide.
    if (engine::GameObject* stage = stageList[i].get())
      stage->SetActive(static_cast<std::int32_t>(i) < curTime);
  }
}

void L_3IceItem::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<L_3IceItem, engine::Behaviour>("L_3IceItem")
      .Field("needTime", &L_3IceItem::needTime)
      .Field("curTime", &L_3IceItem::curTime)
      .Field("triggerEvent", &L_3IceItem::triggerEvent)
      .Field("stageList", &L_3IceItem::stageList)
      .Field("isPress", &L_3IceItem::isPress)
      .Method("AddTime", &L_3IceItem::AddTime)
      .Method("ClearTime", &L_3IceItem::ClearTime);
}
