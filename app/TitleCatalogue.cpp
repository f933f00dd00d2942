/*
 * Builds the list of titles from the catalogue rows and answers questions about it. Build passes
 * rows through FromRow, which works out the store addresses once, and MarketUrl later picks among
 * them by channel. Find and RandomOther return pointers into the caller's vector, so these hold
 * only while that vector lives and is not changed.
 */
#include "app/TitleCatalogue.h"

#include "engine/time/Random.h"

std::vector<QuorGameData> TitleCatalogue::Build(EChannelType channel) {
  std::vector<QuorGameData> titles;
  const std::vector<QuorGameRow>& rows = QuorGameCatalogue::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row order matters: if kAlwaysListed were 3, channels other than AppleStore would get rows 0
    // to 2 only.
    if (static_cast<int>(i) >= QuorGameCatalogue::kAlwaysListed &&
        channel != EChannelType::AppleStore)
      break;
    titles.push_back(FromRow(rows[i]));
  }
  return titles;
}

QuorGameData TitleCatalogue::FromRow(const QuorGameRow& row) {
  QuorGameData data;
  data.name = row.name;
  data.introduce = row.introduce;
  data.nameEn = row.nameEn;
  data.introduceEn = row.introduceEn;
  data.appleId = row.appleId;
  data.androidUrl = QuorGameCatalogue::GooglePlayUrl(row);
  data.android_TAP_URL = QuorGameCatalogue::TapTapUrl(row);
  data.android_COOL_URL = QuorGameCatalogue::CoolApkUrl(row);
  data.android_3839_URL = QuorGameCatalogue::HykbUrl(row);
  data.android_4399_URL = QuorGameCatalogue::Game4399Url(row);
  data.iconName = row.iconName;
  data.gameType = row.gameType;
  data.packageName = row.packageName;
  return data;
}

const QuorGameData* TitleCatalogue::Find(const std::vector<QuorGameData>& titles, EGameType type) {
  for (const QuorGameData& data : titles) {
    if (data.gameType == type) return &data;
  }
  return nullptr;
}

const QuorGameData* TitleCatalogue::RandomOther(const std::vector<QuorGameData>& titles,
                                                EGameType current) {
  bool anyOther = false;
  for (const QuorGameData& data : titles) anyOther = anyOther || data.gameType != current;
  // An empty list, or one holding only the current title, must leave here, or the loop below would
  // never end.
  if (!anyOther) return nullptr;
  const int count = static_cast<int>(titles.size());
  while (true) {
    const QuorGameData& pick =
        titles[static_cast<std::size_t>(engine::Random::Global().Range(0, count))];
    // Draws again until another title comes up; the check above guarantees that one exists.
    if (pick.gameType != current) return &pick;
  }
}

std::string TitleCatalogue::MarketUrl(const QuorGameData& data, EChannelType channel, bool isKB) {
  // isKB overrides the switch: CoolApk gets the 3839 address here, not its own.
  if (isKB) return channel == EChannelType::GooglePlay ? data.androidUrl : data.android_3839_URL;
  switch (channel) {
    case EChannelType::GooglePlay:
      return data.androidUrl;
    case EChannelType::HYKB:
      return data.android_3839_URL;
    case EChannelType::CoolApk:
      return data.android_COOL_URL;
    case EChannelType::Game4399:
      return data.android_4399_URL;
    default:
      return data.android_TAP_URL;
  }
}
