#pragma once
// The build's record of service ids and keys (resource "SDK/SDKDataV2", a JSON
// object with these field names). Ids and keys are empty in the repository: a
// developer's own values go in the "sdk" section of the user's settings file
// (<data>/settings.json), which overrides the resource field by field. Keys and
// tokens are secrets: never log them (Secret() gives "<set>" or "<empty>").
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "studio/EGameType.h"

struct SDKDataV2 {
  static constexpr const char* kResourcePath = "SDK/SDKDataV2";
  static constexpr const char* kSettingsSection = "sdk";

  EGameType gameType = EGameType::None;
  std::string appName;
  std::int32_t appOri = 0;   // screen orientation code handed to the 4399 adapter
  std::string umAndroidKey;  // secret
  std::string umIOSKey;      // secret
  std::string hykbGameId;
  std::string game4399Id;
  std::string tapAppId;
  std::string tapClientId;
  std::string tapClientToken;  // secret
  std::string tapServerUrl;
  std::string topOnAndroidAppId;
  std::string topOnAndroidAppKey;  // secret
  std::string topOnAndroidInterPlacementId;
  std::string topOnAndroidRewardVideoPlacementId;
  std::string topOnIOSAppId;
  std::string topOnIOSAppKey;  // secret
  std::string topOnIOSInterPlacementId;
  std::string topOnIOSRewardVideoPlacementId;
  std::string admobAndroidAppID;
  std::string admobAndroidBannerID;
  std::string admobAndroidInterstitialID;
  std::string admobAndroidRewardVideoID;
  std::string admobAndroidNatieID;
  std::string admobIOSAppID;
  std::string admobIOSBannerID;
  std::string admobIOSInterstitialID;
  std::string admobIOSRewardVideoID;
  std::string admobIOSNatieID;
  std::int32_t tapAdnMediaId = 0;
  std::string tapAdnMediaKey;  // secret
  std::int32_t tapAdnRewardId = 0;
  std::int32_t tapAdnSplashId = 0;
  std::int32_t tapAdnInterId = 0;

  // Applies the fields of `object` over this record. `where` names the source in
  // errors ("SDK/SDKDataV2.json", "settings.json: sdk"). Unknown fields and wrong
  // types are refused: false with `error` naming the source and the field, and the
  // record unchanged.
  bool Apply(const nlohmann::json& object, const std::string& where, std::string& error);

  // The resource, then the settings file's "sdk" section over it. Nullopt (logged)
  // when the resource is missing or either source is malformed.
  static std::optional<SDKDataV2> Load();

  // "<set>" or "<empty>": how a secret may appear in a log.
  static const char* Secret(const std::string& value) {
    return value.empty() ? "<empty>" : "<set>";
  }
};
