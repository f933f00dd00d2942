#pragma once
// The studio's catalogue rows (build data): 30 titles in a fixed order, and one more
// that is only listed on the App Store. Main turns the rows into QuorGameData.
// Store pages come from the settings' store patterns (StudioUrls, "store.<store>").
#include <string>
#include <vector>

#include "studio/EGameType.h"

struct QuorGameRow {
  const char* name;
  const char* introduce;
  const char* nameEn;
  const char* introduceEn;
  const char* appleId;
  const char* tapId;  // the TapTap, HYKB and 4399 page numbers
  const char* iconName;
  EGameType gameType;
  const char* packageName;
};

class QuorGameCatalogue {
 public:
  QuorGameCatalogue() = delete;

  static constexpr int kAlwaysListed = 30;

  // Every row in catalogue order; the last one is the App Store-only title.
  static const std::vector<QuorGameRow>& Rows();

  // Store pages of a row.
  static std::string GooglePlayUrl(const QuorGameRow& row);
  static std::string TapTapUrl(const QuorGameRow& row);
  static std::string CoolApkUrl(const QuorGameRow& row);
  static std::string HykbUrl(const QuorGameRow& row);
  static std::string Game4399Url(const QuorGameRow& row);

 private:
  static std::string Page(const char* store, const QuorGameRow& row);
};
