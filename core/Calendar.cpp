#include "core/Calendar.h"

// H. Hinnant's days-from-civil algorithm, with its names: the year counted from March,
// era a 400-year cycle, yoe the year of the era, doy the day of that year, doe the day
// of the era.
std::int64_t Calendar::DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::int64_t Calendar::WallMillisecondsSince1970(const DateTime& date) {
  const std::int64_t days = DaysFromCivil(date.year, date.month, date.day);
  return ((days * 24 + date.hour) * 60 + date.minute) * 60000LL + date.second * 1000LL +
         date.millisecond;
}

DateTime Calendar::Local(std::time_t seconds, std::int32_t millisecond) {
  std::tm local{};
  localtime_r(&seconds, &local);
  DateTime dt;
  dt.year = local.tm_year + 1900;
  dt.month = local.tm_mon + 1;
  dt.day = local.tm_mday;
  dt.hour = local.tm_hour;
  dt.minute = local.tm_min;
  dt.second = local.tm_sec;
  dt.millisecond = millisecond;
  return dt;
}
