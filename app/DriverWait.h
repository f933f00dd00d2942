#pragma once
// How the driver's store and service commands wait for work that ends on its own (an
// ad's countdown, an ad load, a web answer): frames run until `done` (checked before
// the first frame and after each), then Settle's frames let the outcome reach its
// caller (a close the adapter, a reward or an answer its caller). Work on other
// threads (web answers) takes real time, which headless frames do not: on the Real
// clock each frame also sleeps a little and the limit is real seconds. Both are
// driver tasks: co_await them.
#include <functional>

#include "engine/run/DriverTask.h"

namespace engine {
class ScriptDriver;
}  // namespace engine

class DriverWait {
 public:
  DriverWait() = delete;

  static constexpr int kSettleFrames = 2;
  static constexpr float kLimitSeconds = 30.f;

  enum class Clock { Game, Real };

  // False when `limitSeconds` passed first. `done` must outlive the task (name it).
  static engine::DriverTask<bool> Until(engine::ScriptDriver& d, const std::function<bool()>& done,
                                        float limitSeconds, Clock clock);
  static engine::DriverTask<> Settle(engine::ScriptDriver& d);
};
