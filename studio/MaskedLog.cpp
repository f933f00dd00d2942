#include "studio/MaskedLog.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace {

const std::set<std::string>& SecretFields() {
  // Gift and activity codes too: a code read from a log could be redeemed by anyone.
  static const std::set<std::string> fields = {"sign",   "c_sign",       "token",       "secure",
                                               "client_token", "clientToken", "key", "gift_code"};
  return fields;
}

void MaskInPlace(nlohmann::json& value) {
  if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (MaskedLog::IsSecretField(key) && !item.is_null()) {
        item = "***";
      } else {
        MaskInPlace(item);
      }
    }
  } else if (value.is_array()) {
    for (auto& item : value) MaskInPlace(item);
  }
}

}  // namespace

bool MaskedLog::IsSecretField(const std::string& name) { return SecretFields().count(name) > 0; }

std::string MaskedLog::Form(const engine::WebForm& form) { return form.Masked(SecretFields()); }

std::string MaskedLog::Body(const std::string& body) {
  if (body.empty()) return "";
  std::string why;
  auto json = engine::JsonText::Parse(body, why);
  if (!json) return "<" + std::to_string(body.size()) + " bytes, not JSON>";
  MaskInPlace(*json);
  std::string text = json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kMaxBodyChars) text = text.substr(0, kMaxBodyChars) + "...";
  return text;
}
