#pragma once
// The studio's titles on the HYKB store: assets/SDK/HYKBTitles.json, build data
// validated on first use (an error names the file, the title and the field, and
// leaves the table empty). Ids are digits; pages are paths ("/a/<id>.htm") joined to
// StoreSettings::hykbWebHost. Per-title secure strings are secrets and are not in
// the file: StoreSettings::hykbSecure (the user's settings.json), 32 lower-case hex
// digits or nothing.
//
//   { "titles": { "Brimble": { "gameId": "10231", "gamePage": "/a/10231.htm",
//                              "forumPage": "/f/10231.htm" } } }
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "studio/EGameType.h"
#include "studio/HykbTitle.h"

class HykbTitles {
 public:
  HykbTitles() = delete;

  static constexpr const char* kResourcePath = "SDK/HYKBTitles";

  // The loaded table (loaded once).
  static const std::map<EGameType, HykbTitle>& Table();
  static std::optional<HykbTitle> Find(EGameType title);
  // The table in `document`; false with `error` set ("<file>: titles.Brimble.gameId: ...").
  static bool Parse(const nlohmann::json& document, const std::string& file,
                    std::map<EGameType, HykbTitle>& out, std::string& error);
  // True for an empty string and for 32 lower-case hex digits.
  static bool IsSecureString(const std::string& value);
};
