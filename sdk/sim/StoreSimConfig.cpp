#include "sdk/sim/StoreSimConfig.h"

#include <nlohmann/json.hpp>

void StoreSimConfig::ApplyGameSettings(const nlohmann::json& file) {
  if (!file.is_object()) return;
  if (file.contains("sdk") && file["sdk"].is_object() && file["sdk"].contains("tapClientId") &&
      file["sdk"]["tapClientId"].is_string()) {
    tapClientId = file["sdk"]["tapClientId"].get<std::string>();
  }
  if (file.contains("store") && file["store"].is_object() && file["store"].contains("hykbServiceKey") &&
      file["store"]["hykbServiceKey"].is_string()) {
    hykbServiceKey = file["store"]["hykbServiceKey"].get<std::string>();
  }
}
