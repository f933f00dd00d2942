#pragma once
// A timed action of an action tree (plain object, held by shared_ptr). Play starts
// it; Finish runs the finish callback once per play; Stop cancels a scheduled start;
// Release drops callback and timer for good.
//
// BeginPlay starts the act after m_delayTime seconds (SetDely): at once when the
// delay is 0, else through the timer service (cancelled by Stop or destruction).
//
// Whatever calls back into an act later (its delayed start, its tween's end, a
// child's finish calling its list) holds a weak reference (WeakThis): an act
// destroyed meanwhile is simply not called. Acts are not copied. Main thread only.
#include <functional>
#include <memory>

#include "engine/time/TimerHandle.h"

class Act {
 public:
  using OnFinishCallBack = std::function<void(Act* act)>;

  Act() = default;
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;
  virtual ~Act();

  virtual void Play();
  virtual void Stop();
  virtual void Finish();
  virtual void Release();

  void BeginPlay();
  void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }
  void SetDely(float delyTime) { m_delayTime = delyTime; }

  float delayTime() const { return m_delayTime; }
  bool finished() const { return m_finish; }
  bool released() const { return m_release; }

 protected:
  void CancelTimer();
  // A reference to `self` (this act, as its own type) that reads as expired once the
  // act is destroyed.
  template <typename T>
  std::weak_ptr<T> WeakThis(T* self) const {
    return std::shared_ptr<T>(life_, self);
  }

  OnFinishCallBack m_finishCallBack;
  engine::TimerHandle m_timer;
  float m_delayTime = 0.f;  // seconds
  bool m_finish = false;
  bool m_release = false;

 private:
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};
