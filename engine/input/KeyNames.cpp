/*
 * Translates between key names and SDL scancodes through one table that is built on first use and
 * never changed afterwards. BuildTable lists the canonical names, and KeyTable derives two maps
 * from that list: lower-cased name to scancode, with aliases added, and scancode to canonical
 * name. The public functions only read from it, so the list is the one place to add a key.
 */
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace engine {
namespace {

struct KeyEntry {
  std::string name;
  SDL_Scancode scancode;
};

// The order of entries is the order AllNames returns. Names must stay distinct when lower-cased,
// and scancodes distinct too, or a later entry replaces an earlier one in the maps.
std::vector<KeyEntry> BuildTable() {
  std::vector<KeyEntry> t = {
      {"Left", SDL_SCANCODE_LEFT},
      {"Right", SDL_SCANCODE_RIGHT},
      {"Up", SDL_SCANCODE_UP},
      {"Down", SDL_SCANCODE_DOWN},
      {"Space", SDL_SCANCODE_SPACE},
      {"Return", SDL_SCANCODE_RETURN},
      {"Escape", SDL_SCANCODE_ESCAPE},
      {"Backspace", SDL_SCANCODE_BACKSPACE},
      {"Tab", SDL_SCANCODE_TAB},
      {"Delete", SDL_SCANCODE_DELETE},
      {"Insert", SDL_SCANCODE_INSERT},
      {"Home", SDL_SCANCODE_HOME},
      {"End", SDL_SCANCODE_END},
      {"PageUp", SDL_SCANCODE_PAGEUP},
      {"PageDown", SDL_SCANCODE_PAGEDOWN},
      {"LeftShift", SDL_SCANCODE_LSHIFT},
      {"RightShift", SDL_SCANCODE_RSHIFT},
      {"LeftControl", SDL_SCANCODE_LCTRL},
      {"RightControl", SDL_SCANCODE_RCTRL},
      {"LeftAlt", SDL_SCANCODE_LALT},
      {"RightAlt", SDL_SCANCODE_RALT},
      {"Minus", SDL_SCANCODE_MINUS},
      {"Equals", SDL_SCANCODE_EQUALS},
      {"Comma", SDL_SCANCODE_COMMA},
      {"Period", SDL_SCANCODE_PERIOD},
      {"Slash", SDL_SCANCODE_SLASH},
      {"KeypadEnter", SDL_SCANCODE_KP_ENTER},
  };
  // SDL lays letters, digits, F-keys and keypad digits out contiguously.
  for (int i = 0; i < 26; ++i) {
    t.push_back({std::string(1, static_cast<char>('A' + i)),
                 static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)});
  }
  // SDL places 0 after 9, so it needs its own entry; the loop then maps 1 to SDL_SCANCODE_1 + 0
  // and 9 to SDL_SCANCODE_1 + 8.
  t.push_back({"0", SDL_SCANCODE_0});
  for (int i = 1; i <= 9; ++i) {
    t.push_back({std::to_string(i), static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i - 1)});
  }
  for (int i = 1; i <= 12; ++i) {
    t.push_back({"F" + std::to_string(i), static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i - 1)});
  }
  t.push_back({"Keypad0", SDL_SCANCODE_KP_0});
  for (int i = 1; i <= 9; ++i) {
    t.push_back(
        {"Keypad" + std::to_string(i), static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i - 1)});
  }
  return t;
}

std::string Lower(const std::string& s) {
  std::string out = s;
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

struct KeyTable {
  std::vector<KeyEntry> entries = BuildTable();
  std::unordered_map<std::string, SDL_Scancode> byLowerName;
  std::unordered_map<int, std::string> byScancode;

  KeyTable() {
    for (auto& e : entries) {
      byLowerName[Lower(e.name)] = e.scancode;
      byScancode[e.scancode] = e.name;
    }
    // Aliases come after the canonical names because they copy scancodes already in the map;
    // operator[] on a misspelled target would quietly insert scancode 0. They stay out of
    // byScancode, so "Enter" finds the Return key but NameOf still answers "Return".
    const std::pair<const char*, const char*> aliases[] = {
        {"LeftArrow", "Left"}, {"RightArrow", "Right"}, {"UpArrow", "Up"},
        {"DownArrow", "Down"}, {"Enter", "Return"},     {"Esc", "Escape"},
    };
    for (auto& [alias, name] : aliases) byLowerName[Lower(alias)] = byLowerName[Lower(name)];
    for (int i = 0; i <= 9; ++i)
      byLowerName["alpha" + std::to_string(i)] = byLowerName[std::to_string(i)];
  }
};

const KeyTable& Table() {
  static const KeyTable table;
  return table;
}

}  // namespace

bool KeyNames::IsKnownKey(const std::string& name) { return ScancodeOf(name).has_value(); }

std::optional<SDL_Scancode> KeyNames::ScancodeOf(const std::string& name) {
  auto& t = Table().byLowerName;
  auto it = t.find(Lower(name));
  if (it == t.end()) return std::nullopt;
  return it->second;
}

const std::string& KeyNames::NameOf(SDL_Scancode scancode) {
  // Gives the returned reference something lasting to point to when the key has no name.
  static const std::string none;
  auto& t = Table().byScancode;
  auto it = t.find(scancode);
  return it == t.end() ? none : it->second;
}

std::vector<std::string> KeyNames::AllNames() {
  std::vector<std::string> out;
  for (auto& e : Table().entries) out.push_back(e.name);
  return out;
}

}  // namespace engine
