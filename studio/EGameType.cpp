/*
 * Holds the one table that links each title to its name; ToString scans it by value and
 * ParseGameType by name. A title added to the enumeration needs a row here, or it prints as "None"
 * and its name does not parse.
 */
#include "studio/EGameType.h"

const std::vector<std::pair<EGameType, const char*>>& GameTypeNames() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<std::pair<EGameType, const char*>> names = {
      {EGameType::TrickPath, "TrickPath"}, {EGameType::Brimble, "Brimble"},
      {EGameType::Caskel, "Caskel"},       {EGameType::Dorvin, "Dorvin"},
      {EGameType::Ambrel, "Ambrel"},       {EGameType::Quillon, "Quillon"},
      {EGameType::Fennick, "Fennick"},     {EGameType::Marrow, "Marrow"},
      {EGameType::Tindle, "Tindle"},       {EGameType::Ossery, "Ossery"},
      {EGameType::Pellin, "Pellin"},       {EGameType::Rusk, "Rusk"},
      {EGameType::Sorrel, "Sorrel"},       {EGameType::Thimble, "Thimble"},
      {EGameType::Umber, "Umber"},         {EGameType::Vantor, "Vantor"},
      {EGameType::Wicket, "Wicket"},       {EGameType::Yarrow, "Yarrow"},
      {EGameType::Zephel, "Zephel"},       {EGameType::Arlo, "Arlo"},
      {EGameType::Bexley, "Bexley"},       {EGameType::Cobble, "Cobble"},
      {EGameType::Dapple, "Dapple"},       {EGameType::Elkin, "Elkin"},
      {EGameType::Fable, "Fable"},         {EGameType::Gorse, "Gorse"},
      {EGameType::Hollin, "Hollin"},       {EGameType::Ivel, "Ivel"},
      {EGameType::Juniper, "Juniper"},     {EGameType::Kestrel, "Kestrel"},
      {EGameType::Lumen, "Lumen"},         {EGameType::None, "None"},
  };
  return names;
}

const char* ToString(EGameType type) {
  for (const auto& [value, name] : GameTypeNames()) {
    if (value == type) return name;
  }
  return "None";
}

// The text "None" is a successful match and gives EGameType::None; only an unknown name gives
// nullopt. Callers have to treat the two separately.
std::optional<EGameType> ParseGameType(std::string_view name) {
  for (const auto& [value, text] : GameTypeNames()) {
    if (name == text) return value;
  }
  return std::nullopt;
}
