/*
 * Lays the "tapTap" section over the current settings, all or nothing. Keys that are absent keep
 * their present values, while an unknown key is an error, so a misspelt name does not pass
 * unnoticed.
 */
#include "sdk/sim/SimTapSettings.h"

#include <nlohmann/json.hpp>

bool SimTapSettings::Apply(const nlohmann::json& file, std::string& error) {
  if (!file.is_object() || !file.contains(kSection)) return true;
  const nlohmann::json& section = file.at(kSection);
  if (!section.is_object()) {
    error = "settings.json: tapTap: not an object";
    return false;
  }
  // Changes gather in a copy. With loginFails true and paymentStatus "1", the text is refused and
  // loginFails stays unchanged as well.
  SimTapSettings next = *this;
  for (const auto& [key, value] : section.items()) {
    const bool isInt = value.is_number_integer();
    if (key == "complianceCode" && isInt) {
      next.complianceCode = value.get<int>();
    } else if (key == "paymentStatus" && isInt) {
      next.paymentStatus = value.get<int>();
    } else if (key == "accountQueryFails" && value.is_boolean()) {
      next.accountQueryFails = value.get<bool>();
    } else if (key == "loginFails" && value.is_boolean()) {
      next.loginFails = value.get<bool>();
    } else {
      error = "settings.json: tapTap." + key + ": unknown or of the wrong type";
      return false;
    }
  }
  *this = next;
  return true;
}
