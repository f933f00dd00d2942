#include "studio/QuorGameData.h"

#include "core/Localization.h"

namespace {

std::string Localised(EGameType title, const char* what, const std::string& chinese,
                      const std::string& english) {
  Localization* loc = Localization::Instance();
  if (!loc) return english;
  std::string text = loc->GetString(std::string("game_") + ToString(title) + "_" + what);
  if (!text.empty()) return text;
  return engine::IsChinese(loc->curLanguage) ? chinese : english;
}

}  // namespace

std::string QuorGameData::GameName() const { return Localised(gameType, "name", name, nameEn); }

std::string QuorGameData::GameIntroduce() const {
  return Localised(gameType, "intro", introduce, introduceEn);
}
