#pragma once
// What a suspended coroutine waits for. The awaitables fill in the request; the
// CoroutineRunner stamps the rest when the coroutine suspends and then checks it.
#include <cstdint>
#include <functional>

namespace engine {

struct CoroutineWait {
  enum class Kind {
    NextFrame,   // the next frame's AfterUpdate phase
    EndOfFrame,  // this frame's EndOfFrame phase (after rendering)
    Seconds,     // game time, checked in AfterUpdate
    Condition,   // a predicate polled once per frame in AfterUpdate
  };

  // Request.
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;             // Seconds: game seconds to wait
  std::function<bool()> condition;  // Condition: true ends the wait (null counts as true)
  double timeoutSeconds = 0.0;      // Condition: unscaled seconds before giving up; 0 = never

  // Stamped by the runner at suspension.
  bool stamped = false;
  std::uint64_t readyFrame = 0;  // first frame in which the wait may end
  double dueTime = 0.0;          // Seconds: game time; Condition: unscaled time of the timeout

  // Outcome, read by the awaitable on resumption.
  bool timedOut = false;
};

}  // namespace engine
