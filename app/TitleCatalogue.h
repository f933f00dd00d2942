#pragma once
// The studio's titles as this build lists them (QuorGameCatalogue's rows turned into
// QuorGameData, each with its store addresses), and which address a channel opens.
#include <string>
#include <vector>

#include "studio/EChannelType.h"
#include "studio/EGameType.h"
#include "studio/QuorGameCatalogue.h"
#include "studio/QuorGameData.h"

class TitleCatalogue {
 public:
  TitleCatalogue() = delete;

  // Every row on the App Store channel, else the first QuorGameCatalogue::kAlwaysListed.
  static std::vector<QuorGameData> Build(EChannelType channel);
  static QuorGameData FromRow(const QuorGameRow& row);
  static const QuorGameData* Find(const std::vector<QuorGameData>& titles, EGameType type);
  // A random entry of another title than `current`; null when there is none.
  static const QuorGameData* RandomOther(const std::vector<QuorGameData>& titles,
                                         EGameType current);
  // The store page the channel opens (`isKB`: the HYKB page, Google Play's on that channel).
  static std::string MarketUrl(const QuorGameData& data, EChannelType channel, bool isKB);
};
