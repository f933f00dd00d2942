/*
 * Turns the JSON settings into a checked SimAdSettings. FromSettings starts from the defaults,
 * passes the section's values through small typed readers that treat a missing key as success, and
 * hands over the result only once every reader has agreed. The first refused value stops the chain
 * and supplies the error text.
 */
#include "sdk/sim/SimAdSettings.h"

namespace {

// The range is checked on the double, before narrowing to float. Both limits are allowed: a
// fillRate of 1 passes, 1.5 is refused and leaves out as it was.
bool ReadFloat(const nlohmann::json& section, const char* name, float min, float max, float& out,
               std::string& error) {
  if (!section.contains(name)) return true;
  const nlohmann::json& value = section.at(name);
  if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
    error = std::string("settings.json: adNetwork.") + name + ": expected a number from " +
            std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = value.get<float>();
  return true;
}

// A number written with a fraction, such as 15.0, does not count as an integer and is refused.
bool ReadInt(const nlohmann::json& section, const char* name, std::int64_t min, std::int64_t max,
             std::int64_t& out, std::string& error) {
  if (!section.contains(name)) return true;
  const nlohmann::json& value = section.at(name);
  if (!value.is_number_integer() || value.get<std::int64_t>() < min ||
      value.get<std::int64_t>() > max) {
    error = std::string("settings.json: adNetwork.") + name + ": expected an integer from " +
            std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  out = value.get<std::int64_t>();
  return true;
}

bool ReadBool(const nlohmann::json& section, const char* name, bool& out, std::string& error) {
  if (!section.contains(name)) return true;
  if (!section.at(name).is_boolean()) {
    error = std::string("settings.json: adNetwork.") + name + ": expected true or false";
    return false;
  }
  out = section.at(name).get<bool>();
  return true;
}

}  // namespace

bool SimAdSettings::FromSettings(const nlohmann::json& settingsFile, bool headless,
                                 SimAdSettings& out, std::string& error) {
  SimAdSettings settings;
  settings.threaded = !headless;
  // The caller gets the defaults before anything can fail. With loadSeconds 3 and loadFrames 0 the
  // second value is refused, and out keeps loadSeconds 1.
  out = settings;
  if (!settingsFile.is_object() || !settingsFile.contains(kSettingsSection)) return true;
  const nlohmann::json& section = settingsFile.at(kSettingsSection);
  if (!section.is_object()) {
    error = "settings.json: adNetwork: expected an object";
    return false;
  }
  // Read as 64-bit so the range check sees the number before it is narrowed; 100000 fits an int
  // and UINT32_MAX fits the seed, so the casts below lose nothing.
  std::int64_t loadFrames = settings.loadFrames;
  std::int64_t seed = settings.seed;
  bool ok =
      ReadFloat(section, "fillRate", 0.f, 1.f, settings.fillRate, error) &&
      ReadFloat(section, "failureRate", 0.f, 1.f, settings.failureRate, error) &&
      ReadFloat(section, "loadSeconds", 0.f, 600.f, settings.loadSeconds, error) &&
      ReadInt(section, "loadFrames", 1, 100000, loadFrames, error) &&
      ReadFloat(section, "rewardSeconds", 0.f, 600.f, settings.rewardSeconds, error) &&
      ReadFloat(section, "interCloseSeconds", 0.f, 600.f, settings.interCloseSeconds, error) &&
      ReadBool(section, "initFails", settings.initFails, error) &&
      ReadInt(section, "seed", 0, UINT32_MAX, seed, error) &&
      ReadBool(section, "threaded", settings.threaded, error);
  if (!ok) return false;
  settings.loadFrames = static_cast<int>(loadFrames);
  settings.seed = static_cast<std::uint32_t>(seed);
  out = settings;
  return true;
}
