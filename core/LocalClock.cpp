/*
 * Reads the time from a replaceable source, or from the system clock while none is set. Now and
 * UnixMilliseconds ask the same stored source, so they switch together.
 */
#include "core/LocalClock.h"

#include <chrono>

#include "core/Calendar.h"
#include "core/Util.h"

namespace {
LocalClock::Source& CurrentSource() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static LocalClock::Source source;
  return source;
}
}  // namespace

DateTime LocalClock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : SystemNow();
}

void LocalClock::SetSource(Source source) { CurrentSource() = std::move(source); }

DateTime LocalClock::SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Before 1970 the remainder can be negative: -1 % 1000 is -1, which is passed on as 999.
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return Calendar::Local(system_clock::to_time_t(now),
                         static_cast<std::int32_t>(ms < 0 ? ms + 1000 : ms));
}

std::int64_t LocalClock::UnixMilliseconds() {
  if (const Source& source = CurrentSource()) return Util::DateTime2Mesc(source());
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
