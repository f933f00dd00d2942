#include "sdk/sim/SimAdSettings.h"

namespace {

bool ReadFloat(const nlohmann::json& s, const char* name, float min, float max, float& out,
               std::string& error) {
  if (!s.contains(name)) return true;
  const nlohmann::json& v = s.at(name);
  if (!v.is_number() || v.get<double>() < min || v.get<double>() > max) {
    error = std::string("settings.json: adNetwork.") + name + ": expected a number from " +
            std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = v.get<float>();
  return true;
}

bool ReadInt(const nlohmann::json& s, const char* name, std::int64_t min, std::int64_t max,
             std::int64_t& out, std::string& error) {
  if (!s.contains(name)) return true;
  const nlohmann::json& v = s.at(name);
  if (!v.is_number_integer() || v.get<std::int64_t>() < min || v.get<std::int64_t>() > max) {
    error = std::string("settings.json: adNetwork.") + name + ": expected an integer from " +
            std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = v.get<std::int64_t>();
  return true;
}

bool ReadBool(const nlohmann::json& s, const char* name, bool& out, std::string& error) {
  if (!s.contains(name)) return true;
  if (!s.at(name).is_boolean()) {
    error = std::string("settings.json: adNetwork.") + name + ": expected true or false";
    return false;
  }
  out = s.at(name).get<bool>();
  return true;
}

}  // namespace

bool SimAdSettings::FromSettings(const nlohmann::json& settingsFile, bool headless,
                                 SimAdSettings& out, std::string& error) {
  SimAdSettings s;
  s.threaded = !headless;
  out = s;
  if (!settingsFile.is_object() || !settingsFile.contains(kSettingsSection)) return true;
  const nlohmann::json& section = settingsFile.at(kSettingsSection);
  if (!section.is_object()) {
    error = "settings.json: adNetwork: expected an object";
    return false;
  }
  std::int64_t loadFrames = s.loadFrames;
  std::int64_t seed = s.seed;
  bool ok = ReadFloat(section, "fillRate", 0.f, 1.f, s.fillRate, error) &&
            ReadFloat(section, "failureRate", 0.f, 1.f, s.failureRate, error) &&
            ReadFloat(section, "loadSeconds", 0.f, 600.f, s.loadSeconds, error) &&
            ReadInt(section, "loadFrames", 1, 100000, loadFrames, error) &&
            ReadFloat(section, "rewardSeconds", 0.f, 600.f, s.rewardSeconds, error) &&
            ReadFloat(section, "interCloseSeconds", 0.f, 600.f, s.interCloseSeconds, error) &&
            ReadBool(section, "initFails", s.initFails, error) &&
            ReadInt(section, "seed", 0, UINT32_MAX, seed, error) &&
            ReadBool(section, "threaded", s.threaded, error);
  if (!ok) return false;
  s.loadFrames = static_cast<int>(loadFrames);
  s.seed = static_cast<std::uint32_t>(seed);
  out = s;
  return true;
}
