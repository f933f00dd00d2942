/*
 * Looks each caption up through GameText on every call, so the result follows the current lookup
 * and nothing is cached.
 */
#include "ui/PromoTexts.h"

#include "core/GameText.h"

std::string PromoTexts::AdTag() { return Text("promo_ad", "Ad"); }

std::string PromoTexts::MoreGames() { return Text("promo_more_games", "More of Our Games"); }

std::string PromoTexts::FreePlay() { return Text("promo_free_play", "Play Free"); }

std::string PromoTexts::JoinGroup() { return Text("promo_join_group", "Join the Group"); }

// An empty result counts as missing, so a caption deliberately left blank also shows the English
// words.
std::string PromoTexts::Text(const char* key, const char* english) {
  std::string text = GameText::Get(key);
  return text.empty() ? english : text;
}
