#pragma once
// The captions of the promotion widgets in the current language (the language
// files' promo_* keys), with the studio's Chinese and English words when a file
// lacks them.
#include <string>

class PromoTexts {
 public:
  PromoTexts() = delete;

  static std::string AdTag();         // "广告" / "AD"
  static std::string MoreGames();     // "更多我们的游戏" / "More of our games"
  static std::string FreePlay();      // "免费玩" / "Play free"
  static std::string JoinGroup();     // "加群" / "Join the group"

 private:
  static std::string Text(const char* key, const char* chinese, const char* english);
};
