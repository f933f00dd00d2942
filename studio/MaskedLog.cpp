#include "studio/MaskedLog.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/JsonText.h"
#include "engine/log/LogText.h"

namespace {

const std::set<std::string>& SecretFields() {
  // Gift and activity codes too: a code read from a log could be redeemed by anyone.
  static const std::set<std::string> fields = {"sign",         "c_sign",      "token", "secure",
                                               "client_token", "clientToken", "key",   "gift_code"};
  return fields;
}

std::string MaskValues(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + 3)) {
      text.replace(at, secret.size(), "***");
    }
  }
  return text;
}

void MaskInPlace(nlohmann::json& value, const std::vector<std::string>& secrets) {
  if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (MaskedLog::IsSecretField(key) && !item.is_null()) {
        item = "***";
      } else {
        MaskInPlace(item, secrets);
      }
    }
  } else if (value.is_array()) {
    for (auto& item : value) MaskInPlace(item, secrets);
  } else if (value.is_string()) {
    value = MaskValues(value.get<std::string>(), secrets);
  }
}

}  // namespace

bool MaskedLog::IsSecretField(const std::string& name) { return SecretFields().count(name) > 0; }

std::string MaskedLog::Form(const engine::WebForm& form) { return form.Masked(SecretFields()); }

std::string MaskedLog::Body(const std::string& body, const std::vector<std::string>& secrets) {
  if (body.empty()) return "";
  std::string why;
  auto json = engine::JsonText::Parse(body, why);
  if (!json) return "<" + std::to_string(body.size()) + " bytes, not JSON>";
  MaskInPlace(*json, secrets);
  const std::string text = json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return engine::LogText::Cap(engine::LogText::Escape(text), kMaxBodyChars);
}

std::string MaskedLog::Text(const std::string& text, const std::vector<std::string>& secrets) {
  return engine::LogText::Quote(MaskValues(text, secrets), kMaxBodyChars);
}

std::vector<std::string> MaskedLog::Secrets(const engine::WebForm& form) {
  std::vector<std::string> secrets;
  for (const auto& [name, value] : form.fields()) {
    if (IsSecretField(name) && !value.empty()) secrets.push_back(value);
  }
  return secrets;
}
