#pragma once
// Typed reads of one field of a JSON object from a server answer, which is untrusted:
// a missing field keeps the default and reads as fine; a field of the wrong type
// (a number where text belongs, a fraction or an out-of-range number for an int32)
// reads as a failure, so the caller can take its failure path.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

class JsonFields {
 public:
  JsonFields() = delete;

  static bool String(const nlohmann::json& object, const char* key, std::string& out);
  static bool Int32(const nlohmann::json& object, const char* key, std::int32_t& out);
  static bool Bool(const nlohmann::json& object, const char* key, bool& out);
  static bool Has(const nlohmann::json& object, const char* key) {
    return object.is_object() && object.contains(key) && !object.at(key).is_null();
  }
};
