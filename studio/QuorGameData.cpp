#include "studio/QuorGameData.h"

#include "core/Localization.h"

namespace {

std::string TitleText(EGameType title, const char* what, const std::string& chinese,
                      const std::string& english) {
  Localization* localization = Localization::Instance();
  if (!localization) return english;
  std::string text = localization->GetString(std::string("game_") + ToString(title) + "_" + what);
  if (!text.empty()) return text;
  return engine::IsChinese(localization->curLanguage) ? chinese : english;
}

}  // namespace

std::string QuorGameData::GameName() const { return TitleText(gameType, "name", name, nameEn); }

std::string QuorGameData::GameIntroduce() const {
  return TitleText(gameType, "intro", introduce, introduceEn);
}
