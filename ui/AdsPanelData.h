#pragma once
// One built-in promotion entry (the promotion panel cycles through them). The
// constructor prefixes "UI/Art/AdsImage/" to the picture name it is given.
#include <string>

#include "studio/EGameType.h"
#include "ui/ETipType.h"

struct AdsPanelData {
  static constexpr const char* kImageFolder = "UI/Art/AdsImage/";

  AdsPanelData() = default;
  AdsPanelData(ETipType type, EGameType game, std::string app, std::string link,
               const std::string& picture)
      : tipType(type),
        gameType(game),
        appID(std::move(app)),
        url(std::move(link)),
        imagePath(kImageFolder + picture) {}

  ETipType tipType = ETipType::OPEN_URL;
  EGameType gameType = static_cast<EGameType>(0);  // the first title
  std::string appID;
  std::string url;
  std::string imagePath;
};
