#pragma once
// Where the store web services are and how the game talks to them: the settings
// file's "store" section over these defaults. The hosts default to the local store
// simulator (tools/storesim, `scripts/run.sh --store-sim`), never to a third party;
// the Android build sets the real ones. The HYKB service key and per-title secure
// strings are secrets: empty here and in the repository, set in the user's
// settings.json, and never logged (Secret() in logs).
//
//   "store": { "tapGiftHost": "http://127.0.0.1:8787", "hykbHost": "...",
//              "hykbWebHost": "...", "connectTimeoutMs": 5000, "totalTimeoutMs": 15000,
//              "maxBodyBytes": 262144, "caFile": "", "giftNonce": "tPn5x",
//              "hykbServiceKey": "", "hykbSecure": { "Brimble": "..." },
//              "testDevice": "trickpath-desktop-device" }
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/platform/HttpSettings.h"

struct StoreSettings {
  static constexpr const char* kSection = "store";
  static constexpr const char* kDefaultHost = "http://127.0.0.1:8787";
  static constexpr const char* kGiftPath = "/api/v1.0/cdk/game/submit-simple";
  static constexpr const char* kActivityKeyPath = "/hykb/admincdkey/codesapi.php";
  static constexpr const char* kCheckUpdatePath = "/hykb/gave/api/ApiGameActionV2.php";

  std::string tapGiftHost = kDefaultHost;
  std::string hykbHost = kDefaultHost;
  std::string hykbWebHost = kDefaultHost;  // the HYKB game pages ("/a/<id>.htm")
  engine::HttpSettings http;
  std::string giftNonce = "tPn5x";  // five characters, sent in clear with every gift request
  std::string hykbServiceKey;       // secret
  std::map<std::string, std::string> hykbSecure;  // title name -> secret
  std::string testDevice = "trickpath-desktop-device";

  std::string GiftUrl() const { return tapGiftHost + kGiftPath; }
  std::string ActivityKeyUrl() const { return hykbHost + kActivityKeyPath; }
  std::string CheckUpdateUrl() const { return hykbHost + kCheckUpdatePath; }

  // Applies the fields of `section`; false with `error` naming the field (the record
  // then unchanged). Unknown fields are refused, so a typo is not silently ignored.
  bool Apply(const nlohmann::json& section, std::string& error);
  // The defaults with the running settings file's section over them (an error is
  // logged once and the defaults kept).
  static StoreSettings Current();
  // Points every host at `host` (the in-process store simulator); "" undoes it.
  static void OverrideHosts(const std::string& host);

  static const char* Secret(const std::string& value) {
    return value.empty() ? "<empty>" : "<set>";
  }
};
