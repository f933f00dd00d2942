/*
 * Parsing runs in two levels: Parse reads the outer object and its code, then hands the nested
 * record to ReadResult.
 */
#include "studio/CheckUpdateData.h"

#include "engine/assets/JsonText.h"
#include "studio/JsonFields.h"

namespace {

std::optional<CheckUpdateResultData> ReadResult(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  CheckUpdateResultData result;
  // One field that cannot be read discards the whole record, so no half-filled result gets out.
  if (!JsonFields::String(value, "msg", result.msg) ||
      !JsonFields::String(value, "download_url", result.download_url) ||
      !JsonFields::String(value, "force_update", result.force_update) ||
      !JsonFields::String(value, "tiptxt", result.tiptxt) ||
      !JsonFields::String(value, "last_client_version", result.last_client_version)) {
    return std::nullopt;
  }
  return result;
}

}  // namespace

std::optional<CheckUpdateData> CheckUpdateData::Parse(const std::string& body) {
  std::string why;
  auto json = engine::JsonText::Parse(body, why);
  if (!json || !json->is_object()) return std::nullopt;
  CheckUpdateData data;
  if (!JsonFields::String(*json, "code", data.code)) return std::nullopt;
  // A bad record empties only data.result. The code survives, so callers can tell this case from
  // an unreadable body.
  if (JsonFields::Has(*json, "result")) data.result = ReadResult(json->at("result"));
  return data;
}
