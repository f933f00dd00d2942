/*
 * Turns an error body into a GCErrorData, taking `error` and `message` together or not at all; a
 * bad `info` costs only the details.
 */
#include "sdk/giftcode/GCErrorData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "studio/JsonFields.h"

GCErrorData GCErrorData::Parse(const std::string& body) {
  GCErrorData data;
  std::string why;
  auto json = engine::JsonText::Parse(body, why);
  if (!json || !json->is_object()) return data;
  // Filled apart, so that a failure on `message` returns `data` without the `error` already read.
  GCErrorData read;
  if (!JsonFields::String(*json, "error", read.error) ||
      !JsonFields::String(*json, "message", read.message)) {
    return data;
  }
  if (JsonFields::Has(*json, "info") && json->at("info").is_object()) {
    const nlohmann::json& info = json->at("info");
    if (!JsonFields::String(info, "dev_message", read.info.dev_message) ||
        !JsonFields::String(info, "hint", read.info.hint)) {
      read.info = {};
    }
  }
  return read;
}
