#pragma once
// What the store simulator knows: the TapTap client id it accepts, how old a signed
// request may be, the gift codes it redeems, the HYKB activity codes' answers and
// the version its game-action endpoint reports. The defaults match the game's
// defaults (empty client id and service key, as in the repository).
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

struct StoreSimConfig {
  std::string tapClientId;
  int maxClockSkewSeconds = 300;
  // gift code -> (gift name, number)
  std::map<std::string, std::pair<std::string, int>> gifts = {
      {"TRICKPATH01", {"free_hint", 3}},
      {"TRICKPATH-ONE", {"free_hint", 1}},
      {"TRICKPATHHAT", {"golden_hat", 1}},
  };
  std::string hykbServiceKey;
  // An activity code "KB<3 digits>..." is answered with those digits; others here,
  // else "104" (unknown code).
  std::map<std::string, std::string> activityCodes;
  std::string updateCode = "100";
  std::string lastClientVersion = "1.0.1";
  std::string forceUpdate = "0";

  static constexpr const char* kSection = "storeSim";

  // A settings file's "sdk".tapClientId and "store".hykbServiceKey, so the simulator
  // accepts what the game sends with the same file, and its own "storeSim" section:
  // updateCode, lastClientVersion, forceUpdate (texts), maxClockSkewSeconds.
  void ApplyGameSettings(const nlohmann::json& file);
};
