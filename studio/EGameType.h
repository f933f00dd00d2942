#pragma once
// The studio's titles (the catalogue's keys); a build fixes its own in Main.gameType.
// TrickPath is this game. 32-bit values, stable in data; None means "no title".
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class EGameType : std::int32_t {
  TrickPath = 0,
  Brimble = 1,
  Caskel = 2,
  Dorvin = 3,
  Ambrel = 4,
  Quillon = 5,
  Fennick = 6,
  Marrow = 7,
  Tindle = 8,
  Ossery = 9,
  Pellin = 10,
  Rusk = 11,
  Sorrel = 12,
  Thimble = 13,
  Umber = 14,
  Vantor = 15,
  Wicket = 16,
  Yarrow = 17,
  Zephel = 18,
  Arlo = 19,
  Bexley = 20,
  Cobble = 21,
  Dapple = 22,
  Elkin = 23,
  Fable = 24,
  Gorse = 25,
  Hollin = 26,
  Ivel = 27,
  Juniper = 28,
  Kestrel = 29,
  Lumen = 30,
  None = 31,
};

// Every title with its enumeration name, in value order (None last).
const std::vector<std::pair<EGameType, const char*>>& GameTypeNames();
// The enumeration name; "None" for values outside the list.
const char* ToString(EGameType type);
// Exact, case-sensitive match of an enumeration name.
std::optional<EGameType> ParseGameType(std::string_view name);
