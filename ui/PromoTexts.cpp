#include "ui/PromoTexts.h"

#include "core/Localization.h"

std::string PromoTexts::AdTag() { return Text("promo_ad", "广告", "AD"); }

std::string PromoTexts::MoreGames() { return Text("promo_more_games", "更多我们的游戏", "More of our games"); }

std::string PromoTexts::FreePlay() { return Text("promo_free_play", "免费玩", "Play free"); }

std::string PromoTexts::JoinGroup() { return Text("promo_join_group", "加群", "Join the group"); }

std::string PromoTexts::Text(const char* key, const char* chinese, const char* english) {
  Localization* loc = Localization::Instance();
  if (!loc) return english;
  std::string text = loc->GetString(key);
  if (!text.empty()) return text;
  return engine::IsChinese(loc->curLanguage) ? chinese : english;
}
