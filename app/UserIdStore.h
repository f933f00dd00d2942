#pragma once
// The player's persistent identifier: made once from the milliseconds of now
// (LocalClock) followed by 0..999, and kept in the preferences under kKey.
#include <cstdint>
#include <string>

#include "core/DateTime.h"

class UserIdStore {
 public:
  UserIdStore() = delete;

  static constexpr const char* kKey = "userTimeId";

  // The stored identifier, else a new one, stored.
  static std::string Load();
  // A new identifier, stored.
  static std::string Reset();
  static std::string NewId();
  // Milliseconds from 1970-01-01 00:00 to `now`, on the same calendar, no time zone.
  static std::int64_t MillisecondsSince1970(const DateTime& now);
};
