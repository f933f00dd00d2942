/*
 * Translates channels to names and back through one static table that ToString and
 * ParseChannelType both scan, so a new channel needs a row here as well. ChannelFromReported
 * builds on the parse and narrows its outcome.
 */
#include "studio/EChannelType.h"

const std::vector<std::pair<EChannelType, const char*>>& ChannelTypeNames() {
  static const std::vector<std::pair<EChannelType, const char*>> names = {
      {EChannelType::GooglePlay, "GooglePlay"},
      {EChannelType::AppleStore, "AppleStore"},
      {EChannelType::HYKB, "HYKB"},
      {EChannelType::CoolApk, "CoolApk"},
      {EChannelType::Game4399, "Game4399"},
      {EChannelType::WDJ, "WDJ"},
      {EChannelType::TapTap, "TapTap"},
      {EChannelType::Game7723, "Game7723"},
      {EChannelType::CCZS, "CCZS"},
      {EChannelType::TapIO, "TapIO"},
      {EChannelType::MoMoYu, "MoMoYu"},
      {EChannelType::DYOffical, "DYOffical"},
      {EChannelType::MiniGame_TapTap, "MiniGame_TapTap"},
      {EChannelType::None, "None"},
  };
  return names;
}

const char* ToString(EChannelType type) {
  for (const auto& [value, name] : ChannelTypeNames()) {
    if (value == type) return name;
  }
  // Reached by a value without a row, such as an integer cast to the enumeration.
  return "None";
}

std::optional<EChannelType> ParseChannelType(std::string_view name) {
  for (const auto& [value, text] : ChannelTypeNames()) {
    if (name == text) return value;
  }
  return std::nullopt;
}

EChannelType ChannelFromReported(std::string_view reported) {
  std::optional<EChannelType> named = ParseChannelType(reported);
  // Both names parse, so they are turned away by value: "TapTap" passes, "AppleStore" and "taptap"
  // give None.
  if (!named || *named == EChannelType::AppleStore || *named == EChannelType::MiniGame_TapTap) {
    return EChannelType::None;
  }
  return *named;
}
