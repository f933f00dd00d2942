#pragma once
// One gift of a redeemed code: its name (the service decides it) and how many.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

struct GCResponseContent {
  std::string name;
  std::int32_t number = 0;

  // Nullopt when `value` is not an object or a field has the wrong type.
  static std::optional<GCResponseContent> FromJson(const nlohmann::json& value);
};
