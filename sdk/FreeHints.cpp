/*
 * Keeps the free hint count in the player preferences and changes it through gifts and use. Every
 * change starts from Count, so a stored value out of range is corrected before it is used.
 */
#include "sdk/FreeHints.h"

#include <algorithm>

#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "studio/ServiceText.h"

std::int32_t FreeHints::Count() {
  return std::clamp(engine::PlayerPrefs::Instance().GetInt(kPrefKey, 0), 0, kMaxCount);
}

std::int32_t FreeHints::Add(std::int32_t number) {
  if (number < 1) return 0;
  const std::int32_t before = Count();
  // Summed in 64 bits so that a huge number cannot overflow before the cap. With 95 stored, adding
  // 10 stores 99 and returns 4.
  const std::int32_t after =
      std::min<std::int64_t>(static_cast<std::int64_t>(before) + number, kMaxCount);
  engine::PlayerPrefs::Instance().SetInt(kPrefKey, after);
  return after - before;
}

bool FreeHints::UseOne() {
  const std::int32_t count = Count();
  if (count < 1) return false;
  engine::PlayerPrefs::Instance().SetInt(kPrefKey, count - 1);
  return true;
}

std::string FreeHints::Redeem(const GCResponseData& gift) {
  Localization* localization = Localization::Instance();
  if (gift.content.name != kGiftName) {
    engine::Log::Info("FreeHints: the gift {} holds nothing in this game",
                      engine::LogText::Quote(gift.content.name));
    const std::string name = ServiceText::Displayable(gift.content.name);
    return localization ? localization->GetFormatString("gift_unknown", name) : name;
  }
  // The text names what was really added, which is 0 when the count is already full.
  const std::int32_t added = Add(gift.content.number);
  return localization ? localization->GetFormatString("gift_free_hints", added)
                      : std::to_string(added);
}
