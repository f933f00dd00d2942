/*
 * Reads a success body in stages (JSON text, object, typed fields, gift); the first that fails
 * ends the parse with its reason in `why`, so a half-read record is never returned. `error` and
 * `success` are stored and do not decide the result.
 */
#include "sdk/giftcode/GCResponseData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "studio/JsonFields.h"

namespace {

// A missing list is accepted; one bad item fails the whole list, and the items pushed before it go
// when Parse drops its record.
bool ReadContentList(const nlohmann::json& object, std::vector<GCResponseContent>& out) {
  if (!JsonFields::Has(object, "content_obj")) return true;
  const nlohmann::json& list = object.at("content_obj");
  if (!list.is_array()) return false;
  for (const auto& item : list) {
    auto content = GCResponseContent::FromJson(item);
    if (!content) return false;
    out.push_back(*content);
  }
  return true;
}

}  // namespace

std::optional<GCResponseData> GCResponseData::Parse(const std::string& body, std::string& why) {
  auto json = engine::JsonText::Parse(body, why);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    why = "not an object";
    return std::nullopt;
  }
  GCResponseData data;
  if (!JsonFields::String(*json, "activity_id", data.activity_id) ||
      !JsonFields::String(*json, "nonce_str", data.nonce_str) ||
      !JsonFields::Int32(*json, "timestamp", data.timestamp) ||
      !JsonFields::String(*json, "sign", data.sign) ||
      !JsonFields::String(*json, "c_sign", data.c_sign) ||
      !JsonFields::Int32(*json, "error", data.error) ||
      !JsonFields::Bool(*json, "success", data.success) ||
      !ReadContentList(*json, data.content_obj)) {
    why = "a field has the wrong type";
    return std::nullopt;
  }
  // The Has test comes first because at() throws on a missing key; a missing gift and a malformed
  // one then end alike.
  auto content = JsonFields::Has(*json, "content")
                     ? GCResponseContent::FromJson(json->at("content"))
                     : std::nullopt;
  if (!content) {
    why = "no gift (content)";
    return std::nullopt;
  }
  data.content = *content;
  return data;
}
