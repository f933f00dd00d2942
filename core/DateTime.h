#pragma once
// A calendar date and time of day, as the utilities and the clock hand them around.
// Plain value: no time zone of its own beyond the isUtc mark (false: the device's
// local time). Months 1..12, days 1..31, hours 0..23.
#include <cstdint>

struct DateTime {
  std::int32_t year = 1;
  std::int32_t month = 1;
  std::int32_t day = 1;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::int32_t millisecond = 0;
  bool isUtc = false;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};
