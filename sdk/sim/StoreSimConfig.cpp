/*
 * Copies the simulator's values from a settings file. Unlike a strict reader it reports nothing: a
 * missing or wrongly typed value is passed over and the field keeps what it had.
 */
#include "sdk/sim/StoreSimConfig.h"

#include <nlohmann/json.hpp>

void StoreSimConfig::ApplyGameSettings(const nlohmann::json& file) {
  if (!file.is_object()) return;
  // Each contains comes before its lookup, because operator[] on a const JSON object must not be
  // given a missing key.
  if (file.contains("sdk") && file["sdk"].is_object() && file["sdk"].contains("tapClientId") &&
      file["sdk"]["tapClientId"].is_string()) {
    tapClientId = file["sdk"]["tapClientId"].get<std::string>();
  }
  if (file.contains("store") && file["store"].is_object() &&
      file["store"].contains("hykbServiceKey") && file["store"]["hykbServiceKey"].is_string()) {
    hykbServiceKey = file["store"]["hykbServiceKey"].get<std::string>();
  }
  // Comes after the two reads above, so they count even without this section.
  if (!file.contains(kSection) || !file[kSection].is_object()) return;
  const nlohmann::json& sim = file[kSection];
  // Pairs each key with the field it fills. Only texts are taken: forceUpdate "1" is used, the
  // number 1 is ignored.
  for (const auto& [key, target] :
       {std::pair{"updateCode", &updateCode}, std::pair{"lastClientVersion", &lastClientVersion},
        std::pair{"forceUpdate", &forceUpdate}}) {
    if (sim.contains(key) && sim[key].is_string()) *target = sim[key].get<std::string>();
  }
  if (sim.contains("maxClockSkewSeconds") && sim["maxClockSkewSeconds"].is_number_integer()) {
    maxClockSkewSeconds = sim["maxClockSkewSeconds"].get<int>();
  }
}
