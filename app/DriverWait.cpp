/*
 * Waits by stepping driver frames, limited either by the driver's own RunUntil or by a steady
 * clock that system time changes cannot shift.
 */
#include "app/DriverWait.h"

#include <chrono>
#include <thread>

#include "engine/run/ScriptDriver.h"

namespace {

// At 2 ms or more a frame, a 30-second limit allows at most 15,000 frames.
constexpr auto kRealTimeSleep = std::chrono::milliseconds(2);

}  // namespace

engine::DriverTask<bool> DriverWait::Until(engine::ScriptDriver& d,
                                           const std::function<bool()>& done, float limitSeconds,
                                           Clock clock) {
  if (clock == Clock::Game) co_return co_await d.RunUntil(done, limitSeconds);
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<float>(limitSeconds));
  while (!done()) {
    // Tested after done, so work that finished in the last frame succeeds even past the deadline.
    if (std::chrono::steady_clock::now() >= until) co_return false;
    co_await d.RunFrames(1);
    std::this_thread::sleep_for(kRealTimeSleep);
  }
  co_return true;
}

engine::DriverTask<> DriverWait::Settle(engine::ScriptDriver& d) {
  co_await d.RunFrames(kSettleFrames);
}
