#include "studio/JsonFields.h"

#include <limits>

bool JsonFields::String(const nlohmann::json& object, const char* key, std::string& out) {
  if (!Has(object, key)) return true;
  const nlohmann::json& value = object.at(key);
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool JsonFields::Int32(const nlohmann::json& object, const char* key, std::int32_t& out) {
  if (!Has(object, key)) return true;
  const nlohmann::json& value = object.at(key);
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max())
    return false;
  out = static_cast<std::int32_t>(number);
  return true;
}

bool JsonFields::Bool(const nlohmann::json& object, const char* key, bool& out) {
  if (!Has(object, key)) return true;
  const nlohmann::json& value = object.at(key);
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}
