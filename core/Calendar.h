#pragma once
// Conversions between DateTime and counts on the proleptic Gregorian calendar, in
// one place for the clock, the utilities and the user identifier.
#include <cstdint>
#include <ctime>

#include "core/DateTime.h"

class Calendar {
 public:
  Calendar() = delete;

  // Days from 1970-01-01 to the given civil date (any year; month 1..12).
  static std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day);
  // Milliseconds from 1970-01-01 00:00 to `date` on the same calendar, with no time
  // zone applied (the date's own wall-clock reading).
  static std::int64_t WallMillisecondsSince1970(const DateTime& date);
  // The device's local date and time at `seconds` since the epoch, with `millisecond`.
  static DateTime Local(std::time_t seconds, std::int32_t millisecond);
};
