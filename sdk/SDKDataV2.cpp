#include "sdk/SDKDataV2.h"

#include <functional>
#include <map>
#include <variant>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/assets/JsonText.h"

namespace {

using StringField = std::string SDKDataV2::*;
using IntField = std::int32_t SDKDataV2::*;
using GameTypeField = EGameType SDKDataV2::*;
using AnyField = std::variant<StringField, IntField, GameTypeField>;

const std::map<std::string, AnyField>& FieldTable() {
  static const std::map<std::string, AnyField> table = {
      {"gameType", &SDKDataV2::gameType},
      {"appName", &SDKDataV2::appName},
      {"appOri", &SDKDataV2::appOri},
      {"umAndroidKey", &SDKDataV2::umAndroidKey},
      {"umIOSKey", &SDKDataV2::umIOSKey},
      {"hykbGameId", &SDKDataV2::hykbGameId},
      {"game4399Id", &SDKDataV2::game4399Id},
      {"tapAppId", &SDKDataV2::tapAppId},
      {"tapClientId", &SDKDataV2::tapClientId},
      {"tapClientToken", &SDKDataV2::tapClientToken},
      {"tapServerUrl", &SDKDataV2::tapServerUrl},
      {"topOnAndroidAppId", &SDKDataV2::topOnAndroidAppId},
      {"topOnAndroidAppKey", &SDKDataV2::topOnAndroidAppKey},
      {"topOnAndroidInterPlacementId", &SDKDataV2::topOnAndroidInterPlacementId},
      {"topOnAndroidRewardVideoPlacementId", &SDKDataV2::topOnAndroidRewardVideoPlacementId},
      {"topOnIOSAppId", &SDKDataV2::topOnIOSAppId},
      {"topOnIOSAppKey", &SDKDataV2::topOnIOSAppKey},
      {"topOnIOSInterPlacementId", &SDKDataV2::topOnIOSInterPlacementId},
      {"topOnIOSRewardVideoPlacementId", &SDKDataV2::topOnIOSRewardVideoPlacementId},
      {"admobAndroidAppID", &SDKDataV2::admobAndroidAppID},
      {"admobAndroidBannerID", &SDKDataV2::admobAndroidBannerID},
      {"admobAndroidInterstitialID", &SDKDataV2::admobAndroidInterstitialID},
      {"admobAndroidRewardVideoID", &SDKDataV2::admobAndroidRewardVideoID},
      {"admobAndroidNatieID", &SDKDataV2::admobAndroidNatieID},
      {"admobIOSAppID", &SDKDataV2::admobIOSAppID},
      {"admobIOSBannerID", &SDKDataV2::admobIOSBannerID},
      {"admobIOSInterstitialID", &SDKDataV2::admobIOSInterstitialID},
      {"admobIOSRewardVideoID", &SDKDataV2::admobIOSRewardVideoID},
      {"admobIOSNatieID", &SDKDataV2::admobIOSNatieID},
      {"tapAdnMediaId", &SDKDataV2::tapAdnMediaId},
      {"tapAdnMediaKey", &SDKDataV2::tapAdnMediaKey},
      {"tapAdnRewardId", &SDKDataV2::tapAdnRewardId},
      {"tapAdnSplashId", &SDKDataV2::tapAdnSplashId},
      {"tapAdnInterId", &SDKDataV2::tapAdnInterId},
  };
  return table;
}

// Sets one field of `record` from `value`; the reason when it does not fit.
std::optional<std::string> SetField(SDKDataV2& record, const AnyField& field, const nlohmann::json& value) {
  if (auto* s = std::get_if<StringField>(&field)) {
    if (!value.is_string()) return "expected a string";
    record.*(*s) = value.get<std::string>();
  } else if (auto* i = std::get_if<IntField>(&field)) {
    if (!value.is_number_integer()) return "expected an integer";
    auto n = value.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return "integer out of 32-bit range";
    record.*(*i) = static_cast<std::int32_t>(n);
  } else if (auto* g = std::get_if<GameTypeField>(&field)) {
    if (!value.is_string()) return "expected a title name";
    std::optional<EGameType> type = ParseGameType(value.get<std::string>());
    if (!type) return "unknown title '" + value.get<std::string>() + "'";
    record.*(*g) = *type;
  }
  return std::nullopt;
}

}  // namespace

bool SDKDataV2::Apply(const nlohmann::json& object, const std::string& where, std::string& error) {
  if (!object.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  SDKDataV2 updated = *this;
  for (const auto& [name, value] : object.items()) {
    auto it = FieldTable().find(name);
    if (it == FieldTable().end()) {
      error = where + ": unknown field '" + name + "'";
      return false;
    }
    if (std::optional<std::string> reason = SetField(updated, it->second, value)) {
      error = where + ": field '" + name + "': " + *reason;
      return false;
    }
  }
  *this = updated;
  return true;
}

std::optional<SDKDataV2> SDKDataV2::Load() {
  const std::string file = std::string(kResourcePath) + ".json";
  std::optional<std::string> text = engine::Resources::ReadText(kResourcePath, {".json"});
  if (!text) {
    engine::Log::Error("{}: the service record is missing", file);
    return std::nullopt;
  }
  std::string parseError;
  std::optional<nlohmann::json> document = engine::JsonText::Parse(*text, parseError);
  if (!document) {
    engine::Log::Error("{}: not valid JSON: {}", file, parseError);
    return std::nullopt;
  }
  const nlohmann::json& parsed = *document;
  SDKDataV2 record;
  std::string error;
  if (!record.Apply(parsed, file, error)) {
    engine::Log::Error("{}", error);
    return std::nullopt;
  }
  const nlohmann::json& settingsFile = engine::Application::settings().file;
  if (settingsFile.is_object() && settingsFile.contains(kSettingsSection)) {
    if (!record.Apply(settingsFile.at(kSettingsSection), std::string("settings.json: ") + kSettingsSection, error)) {
      engine::Log::Error("{}", error);
      return std::nullopt;
    }
  }
  return record;
}
