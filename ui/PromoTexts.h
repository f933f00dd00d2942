#pragma once
// The captions of the promotion widgets in the current language (the language
// files' promo_* keys), with the studio's English words when a file lacks them.
#include <string>

class PromoTexts {
 public:
  PromoTexts() = delete;

  static std::string AdTag();      // promo_ad, "Ad"
  static std::string MoreGames();  // promo_more_games, "More of Our Games"
  static std::string FreePlay();   // promo_free_play, "Play Free"
  static std::string JoinGroup();  // promo_join_group, "Join the Group"

 private:
  static std::string Text(const char* key, const char* english);
};
