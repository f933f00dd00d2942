#pragma once
// What the service records (SDKData, SDKDataV2) share: their resource read and
// parsed, and a JSON object applied to a record through its table of field names,
// all or nothing, with wrong types and unknown names refused with the place named.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "studio/EGameType.h"

class ServiceRecord {
 public:
  // The parsed resource `path` (.json), or nullopt with the reason logged.
  static std::optional<nlohmann::json> ReadDocument(const char* path);

  // One value into one field; the reason when it does not fit.
  static std::optional<std::string> ReadValue(std::string& field, const nlohmann::json& value);
  static std::optional<std::string> ReadValue(bool& field, const nlohmann::json& value);
  static std::optional<std::string> ReadValue(std::int32_t& field, const nlohmann::json& value);
  static std::optional<std::string> ReadValue(EGameType& field, const nlohmann::json& value);

  // Applies `object` to a copy of `record` and keeps it only when every field fits.
  // `Field` is a variant of member pointers to types ReadValue takes.
  template <typename Record, typename Field>
  static bool Apply(Record& record, const std::map<std::string, Field>& table,
                    const nlohmann::json& object, const std::string& where, std::string& error) {
    if (!object.is_object()) {
      error = where + ": expected an object";
      return false;
    }
    Record updated = record;
    // Named references, not a structured binding: clang 14 cannot capture a binding in the lambda.
    for (const auto& item : object.items()) {
      const std::string& name = item.key();
      const nlohmann::json& value = item.value();
      auto it = table.find(name);
      if (it == table.end()) {
        error = where + ": unknown field '" + name + "'";
        return false;
      }
      std::optional<std::string> reason =
          std::visit([&](auto member) { return ReadValue(updated.*member, value); }, it->second);
      if (reason) {
        error = where + ": field '" + name + "': " + *reason;
        return false;
      }
    }
    record = updated;
    return true;
  }
};
