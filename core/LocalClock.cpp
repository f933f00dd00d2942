#include "core/LocalClock.h"

#include <chrono>
#include <ctime>

namespace {
LocalClock::Source& CurrentSource() {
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
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  DateTime dt;
  dt.year = local.tm_year + 1900;
  dt.month = local.tm_mon + 1;
  dt.day = local.tm_mday;
  dt.hour = local.tm_hour;
  dt.minute = local.tm_min;
  dt.second = local.tm_sec;
  dt.millisecond = static_cast<std::int32_t>(ms < 0 ? ms + 1000 : ms);
  return dt;
}
