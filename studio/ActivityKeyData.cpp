/*
 * Fills a local record and returns it only if both field reads succeed, so a failure never yields
 * a half-filled answer.
 */
#include "studio/ActivityKeyData.h"

#include "engine/assets/JsonText.h"
#include "studio/JsonFields.h"

std::optional<ActivityKeyData> ActivityKeyData::Parse(const std::string& body) {
  std::string why;
  auto json = engine::JsonText::Parse(body, why);
  if (!json || !json->is_object()) return std::nullopt;
  ActivityKeyData data;
  if (!JsonFields::String(*json, "code", data.code) ||
      !JsonFields::String(*json, "msg", data.msg)) {
    return std::nullopt;
  }
  return data;
}
