#pragma once
// The device's local date and time for game code that shows or compares it (the time
// lock, dates in the utilities, screenshot names). Tests replace the source with a
// fixed clock and Reset it afterwards; the default reads the system clock in the
// local time zone. Main thread only.
#include <cstdint>
#include <functional>

#include "core/DateTime.h"

class LocalClock {
 public:
  using Source = std::function<DateTime()>;

  LocalClock() = delete;

  static DateTime Now();
  // An empty source restores the system clock.
  static void SetSource(Source source);
  static void Reset() { SetSource(nullptr); }
  // The system clock's local time, whatever the source.
  static DateTime SystemNow();
  // The instant of Now() in milliseconds since 1970-01-01 00:00 UTC: the system
  // clock's own count, or a set source's reading taken in the device's time zone
  // (as it stands when marked UTC).
  static std::int64_t UnixMilliseconds();
};
