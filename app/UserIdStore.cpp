/*
 * Keeps the player's identifier in the preferences: Load returns the stored one and treats an
 * empty value as none, while Reset replaces it whatever is there.
 */
#include "app/UserIdStore.h"

#include "core/Calendar.h"
#include "core/LocalClock.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"

std::string UserIdStore::Load() {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
  std::string id = prefs.GetString(kKey, "");
  if (id.empty()) {
    id = NewId();
    prefs.SetString(kKey, id);
  }
  return id;
}

std::string UserIdStore::Reset() {
  std::string id = NewId();
  engine::PlayerPrefs::Instance().SetString(kKey, id);
  return id;
}

std::string UserIdStore::NewId() {
  const std::int64_t ms = MillisecondsSince1970(LocalClock::Now());
  engine::Log::Info("当前毫秒时间戳：{}", ms);
  const int suffix = engine::Random::Global().Range(0, 1000);
  // The suffix is not padded, so the length varies: 1700000000000 and 7 give "17000000000007".
  return std::to_string(ms) + std::to_string(suffix);
}

std::int64_t UserIdStore::MillisecondsSince1970(const DateTime& now) {
  return Calendar::WallMillisecondsSince1970(now);
}
