/*
 * Holds the finished and released flags and the single start timer that derived acts build on.
 * BeginPlay leads to Play now or later, and Play clears both flags, so Finish and Release can each
 * take effect again.
 */
#include "ui/Act.h"

#include "engine/time/TimerService.h"

Act::~Act() { CancelTimer(); }

void Act::Play() {
  m_finish = false;
  m_release = false;
}

void Act::Stop() { CancelTimer(); }

void Act::Finish() {
  if (m_finish) return;
  m_finish = true;
  if (m_finishCallBack) {
    OnFinishCallBack callback = m_finishCallBack;  // the callback may release this act
    callback(this);
  }
}

void Act::Release() {
  if (m_release) return;
  m_finishCallBack = nullptr;
  CancelTimer();
  m_release = true;
  m_delayTime = 0.f;
}

void Act::BeginPlay() {
  if (m_delayTime <= 0.f) {
    Play();
    return;
  }
  // Without a timer service the delay is dropped, since nothing could start the act later.
  engine::TimerService* timers = engine::TimerService::Current();
  if (!timers) {
    Play();
    return;
  }
  timers->Schedule(m_timer, m_delayTime, [self = WeakThis(this)] {
    if (std::shared_ptr<Act> act = self.lock()) act->Play();
  });
}

void Act::CancelTimer() {
  if (m_timer.empty()) return;
  if (engine::TimerService* timers = engine::TimerService::Current()) timers->Cancel(m_timer);
  m_timer = engine::TimerHandle();
}
