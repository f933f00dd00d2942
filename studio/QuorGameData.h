#pragma once
// One title of the studio's catalogue (a plain record): names and one-line
// introductions in Chinese and English, the App Store id, the title's page on each
// store, the icon file under "UI/Art/ICON/" and the Android application id. Any
// text may be empty.
//
// GameName() and GameIntroduce() are the texts of the current language: the language
// file's "game_<Title>_name" / "game_<Title>_intro" when it has them, else `name` /
// `introduce` for the Chinese languages and `nameEn` / `introduceEn` for the others.
#include <string>

#include "studio/EGameType.h"

struct QuorGameData {
  EGameType gameType = EGameType::None;
  std::string name;
  std::string introduce;
  std::string nameEn;
  std::string introduceEn;
  std::string appleId;
  std::string androidUrl;        // Google Play
  std::string android_TAP_URL;   // TapTap
  std::string android_3839_URL;  // HYKB
  std::string android_COOL_URL;  // CoolApk
  std::string android_4399_URL;  // 4399
  std::string iconName;
  std::string imagePath;  // always empty
  std::string packageName;

  std::string GameName() const;
  std::string GameIntroduce() const;

  friend bool operator==(const QuorGameData&, const QuorGameData&) = default;
};
