/*
 * Loads a service record's JSON and converts single JSON values into typed fields. The ReadValue
 * overloads are picked by field type from the header's Apply, and they return nullopt for success
 * and a reason for failure. They write the field only after each check has passed.
 */
#include "sdk/ServiceRecord.h"

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

std::optional<nlohmann::json> ServiceRecord::ReadDocument(const char* path) {
  // The name with its extension serves the log messages only; the resource is looked up by the
  // bare path.
  const std::string file = std::string(path) + ".json";
  std::optional<std::string> text = engine::Resources::ReadText(path, {".json"});
  if (!text) {
    engine::Log::Error("{}: the service record is missing", file);
    return std::nullopt;
  }
  std::string parseError;
  std::optional<nlohmann::json> document = engine::JsonText::Parse(*text, parseError);
  if (!document) engine::Log::Error("{}: not valid JSON: {}", file, parseError);
  return document;
}

std::optional<std::string> ServiceRecord::ReadValue(std::string& field,
                                                    const nlohmann::json& value) {
  if (!value.is_string()) return "expected a string";
  field = value.get<std::string>();
  return std::nullopt;
}

std::optional<std::string> ServiceRecord::ReadValue(bool& field, const nlohmann::json& value) {
  if (!value.is_boolean()) return "expected true or false";
  field = value.get<bool>();
  return std::nullopt;
}

std::optional<std::string> ServiceRecord::ReadValue(std::int32_t& field,
                                                    const nlohmann::json& value) {
  // A literal such as 3.0 is parsed as floating point and refused here, although its value is
  // whole.
  if (!value.is_number_integer()) return "expected an integer";
  // Read as 64 bits so the range can be tested before narrowing: 2147483647 passes, 2147483648 is
  // refused instead of wrapping.
  auto number = value.get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) return "integer out of 32-bit range";
  field = static_cast<std::int32_t>(number);
  return std::nullopt;
}

std::optional<std::string> ServiceRecord::ReadValue(EGameType& field, const nlohmann::json& value) {
  if (!value.is_string()) return "expected a title name";
  std::optional<EGameType> type = ParseGameType(value.get<std::string>());
  if (!type) return "unknown title '" + value.get<std::string>() + "'";
  field = *type;
  return std::nullopt;
}
