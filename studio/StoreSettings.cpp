#include "studio/StoreSettings.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace {

bool ReadString(const nlohmann::json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

template <typename T>
bool ReadPositive(const nlohmann::json& value, T& out) {
  if (!value.is_number_integer() || value.get<long long>() <= 0) return false;
  out = static_cast<T>(value.get<long long>());
  return true;
}

bool ReadSecureTable(const nlohmann::json& value, std::map<std::string, std::string>& out) {
  if (!value.is_object()) return false;
  std::map<std::string, std::string> table;
  for (const auto& [title, secure] : value.items()) {
    if (!secure.is_string()) return false;
    table[title] = secure.get<std::string>();
  }
  out = std::move(table);
  return true;
}

}  // namespace

bool StoreSettings::Apply(const nlohmann::json& section, std::string& error) {
  if (!section.is_object()) {
    error = "settings.json: store: not an object";
    return false;
  }
  StoreSettings next = *this;
  const std::map<std::string, std::function<bool(const nlohmann::json&)>> fields = {
      {"tapGiftHost", [&](const nlohmann::json& v) { return ReadString(v, next.tapGiftHost); }},
      {"hykbHost", [&](const nlohmann::json& v) { return ReadString(v, next.hykbHost); }},
      {"hykbWebHost", [&](const nlohmann::json& v) { return ReadString(v, next.hykbWebHost); }},
      {"connectTimeoutMs",
       [&](const nlohmann::json& v) { return ReadPositive(v, next.http.connectTimeoutMs); }},
      {"totalTimeoutMs",
       [&](const nlohmann::json& v) { return ReadPositive(v, next.http.totalTimeoutMs); }},
      {"maxBodyBytes",
       [&](const nlohmann::json& v) { return ReadPositive(v, next.http.maxBodyBytes); }},
      {"caFile", [&](const nlohmann::json& v) { return ReadString(v, next.http.caFile); }},
      {"giftNonce", [&](const nlohmann::json& v) { return ReadString(v, next.giftNonce); }},
      {"hykbServiceKey",
       [&](const nlohmann::json& v) { return ReadString(v, next.hykbServiceKey); }},
      {"hykbSecure", [&](const nlohmann::json& v) { return ReadSecureTable(v, next.hykbSecure); }},
      {"testDevice", [&](const nlohmann::json& v) { return ReadString(v, next.testDevice); }},
  };
  for (const auto& [key, value] : section.items()) {
    auto it = fields.find(key);
    if (it == fields.end()) {
      error = "settings.json: store." + key + ": not a store setting";
      return false;
    }
    if (!it->second(value)) {
      error = "settings.json: store." + key + ": wrong type or value";
      return false;
    }
  }
  *this = std::move(next);
  return true;
}

namespace {

std::string& HostOverride() {
  static std::string host;
  return host;
}

}  // namespace

void StoreSettings::OverrideHosts(const std::string& host) { HostOverride() = host; }

StoreSettings StoreSettings::Current() {
  StoreSettings settings;
  const nlohmann::json& file = engine::Application::settings().file;
  std::string error;
  if (file.is_object() && file.contains(kSection) && !settings.Apply(file.at(kSection), error)) {
    static bool logged = false;
    if (!logged) engine::Log::Error("{} (the store keeps its defaults)", error);
    logged = true;
  }
  if (!HostOverride().empty()) {
    settings.tapGiftHost = settings.hykbHost = settings.hykbWebHost = HostOverride();
  }
  return settings;
}
