/*
 * Drives the countdown with a repeating invoke of TriggerEvent, which shows curTime, lowers it and
 * cancels the repeat once it drops below 0. StartTimer makes the first call itself and schedules
 * the rest.
 */
#include "game/puzzles/MoreTime.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "game/puzzles/PuzzleSound.h"

void MoreTime::StartTimer() {
  curTime = delayTime;
  auto* scheduler = engine::Scheduler::Current();
  // A restart in mid-count would otherwise leave the old repeat running beside the new one.
  if (scheduler) scheduler->CancelInvoke(this, "TriggerEvent");
  // The first tick runs at once; the scheduler's zero delay would mean next frame.
  TriggerEvent();
  // With delayTime 0 the first tick has already timed out and left curTime at -1, so no repeat is
  // wanted.
  if (scheduler && curTime >= 0)
    scheduler->InvokeRepeating(this, "TriggerEvent", kTickSeconds, kTickSeconds,
                               [this] { TriggerEvent(); });
  if (cdRoot) cdRoot->SetActive(true);
}

void MoreTime::TriggerEvent() {
  // A negative delayTime shows and sounds nothing but still times out below.
  if (curTime >= 0) {
    if (cdText) cdText->text = std::to_string(curTime);
    PuzzleSound::Play(SoundType::CountDown);
  }
  curTime -= 1;
  if (curTime < 0) {
    timeOutEvent.Invoke();
    if (auto* scheduler = engine::Scheduler::Current())
      scheduler->CancelInvoke(this, "TriggerEvent");
  }
}

void MoreTime::ClearTimer() {
  if (auto* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
  if (cdRoot) cdRoot->SetActive(false);
}

void MoreTime::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<MoreTime, engine::Behaviour>("MoreTime")
      .Field("delayTime", &MoreTime::delayTime)
      .Field("curTime", &MoreTime::curTime)
      .Field("timeOutEvent", &MoreTime::timeOutEvent)
      .Field("cdRoot", &MoreTime::cdRoot)
      .Field("cdText", &MoreTime::cdText)
      .Method("StartTimer", &MoreTime::StartTimer)
      .Method("TriggerEvent", &MoreTime::TriggerEvent)
      .Method("ClearTimer", &MoreTime::ClearTimer);
}
