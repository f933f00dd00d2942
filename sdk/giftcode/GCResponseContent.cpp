/*
 * Reads one gift from JSON; the object check runs first, so the field readers only ever see an
 * object.
 */
#include "sdk/giftcode/GCResponseContent.h"

#include <nlohmann/json.hpp>

#include "studio/JsonFields.h"

std::optional<GCResponseContent> GCResponseContent::FromJson(const nlohmann::json& value) {
  GCResponseContent content;
  if (!value.is_object() || !JsonFields::String(value, "name", content.name) ||
      !JsonFields::Int32(value, "number", content.number)) {
    return std::nullopt;
  }
  return content;
}
