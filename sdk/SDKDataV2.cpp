/*
 * Fills the service record from JSON in two layers, using one table of member pointers. Load reads
 * the resource document, applies it to a default record, then applies the user's settings section
 * on top; both passes go through Apply, which hands the table to ServiceRecord. A record comes
 * back only when both passes succeed, so a caller gets a whole record or nothing. A new field
 * needs both its member and a table entry under its JSON name.
 */
#include "sdk/SDKDataV2.h"

#include <map>
#include <variant>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "sdk/ServiceRecord.h"

namespace {

using StringField = std::string SDKDataV2::*;
using IntField = std::int32_t SDKDataV2::*;
using GameTypeField = EGameType SDKDataV2::*;
using AnyField = std::variant<StringField, IntField, GameTypeField>;

// Built on the first call and shared by later ones. The variant keeps each member's type along
// with its place in the record: "appName" holds a StringField, "appOri" an IntField, "gameType" a
// GameTypeField. A member of a fourth type would need another alternative in AnyField.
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

}  // namespace

// The table can be shared by all records because a member pointer names a field, not an object;
// *this supplies the object.
bool SDKDataV2::Apply(const nlohmann::json& object, const std::string& where, std::string& error) {
  return ServiceRecord::Apply(*this, FieldTable(), object, where, error);
}

std::optional<SDKDataV2> SDKDataV2::Load() {
  // Only names the source in errors; ReadDocument takes the path without the extension.
  const std::string file = std::string(kResourcePath) + ".json";
  std::optional<nlohmann::json> document = ServiceRecord::ReadDocument(kResourcePath);
  if (!document) return std::nullopt;
  const nlohmann::json& parsed = *document;
  SDKDataV2 record;
  std::string error;
  if (!record.Apply(parsed, file, error)) {
    engine::Log::Error("{}", error);
    return std::nullopt;
  }
  // The settings go second because the last value applied wins. With tapAppId "a" in the resource
  // and "b" in the section the record ends with "b"; a field the section leaves out keeps the
  // resource's value.
  const nlohmann::json& settingsFile = engine::Application::settings().file;
  // The section is optional: at() throws on a missing key, so contains() is asked first.
  if (settingsFile.is_object() && settingsFile.contains(kSettingsSection)) {
    if (!record.Apply(settingsFile.at(kSettingsSection),
                      std::string("settings.json: ") + kSettingsSection, error)) {
      // A bad section rejects the whole record, including the resource values already applied.
      engine::Log::Error("{}", error);
      return std::nullopt;
    }
  }
  return record;
}
