#pragma once
// The first-generation service record (resource "SDK/SDKData", a JSON object with
// these field names; all optional). Ids and keys of earlier networks; the keys are
// secrets and are never logged. Unknown fields and wrong types are refused with the
// file and the field named.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

struct SDKData {
  static constexpr const char* kResourcePath = "SDK/SDKData";

  // Key prefixes name the networks: td TalkingData, mta Tencent MTA, gad Tencent GDT
  // (gadJuHe and gad_JH_: its mediation), um Umeng, ym Yomob, tt Toutiao, bugly Tencent
  // Bugly. The record's spellings stand: Natie is native, Interteristal interstitial.
  std::string appName;
  std::string tdID;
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
  std::string mtaAndroidAppKey;  // secret
  std::string mtaIOSAppKey;      // secret
  std::string velloAdsAndroidGameId;
  std::string velloAdsIOSGameId;
  std::string gadAPPID;
  std::string gadBannerPosID;
  std::string gadInterteristalPosID;
  std::string gadBannerPosIDV2;
  bool videoGadInterAds = false;
  std::string gadInterteristalPosIDV2;
  std::string gadRewardVideoPosID;
  std::string gadSplashPosID;
  std::string gadNativeExpressPosId;
  std::string gadIOSAPPID;
  std::string gadIOSInterPosIDV2;
  std::string gadIOSBannerPosIDV2;
  std::string gadIOSReweardVideoPosID;
  std::string gadIOSNativeExpressPosID;
  bool gadJuHe = false;
  std::string gad_JH_RewardVideoPosId;
  std::string gad_JH_InterPosId;
  std::string gad_JH_IOS_RewardVideoPosId;
  std::string gad_JH_IOS_InterPosId;
  std::int32_t mtpGameId = 0;
  std::string mtpAppKey;     // secret
  std::string umAndroidKey;  // secret
  std::string umIOSKey;      // secret
  std::string buglyAndroidId;
  std::string buglyIOSId;
  std::string ymAppid;
  std::string ymBannerId;
  std::string ymInterImageId;
  std::string ymInterVideoId;
  std::string ymRewardVideoId;
  std::string ttAppid;
  std::string ttBannerCodeId;
  std::string ttInterCodeId;
  std::string ttRewardVideoCodeId;
  std::string ttIOSAppid;
  std::string ttIOSBannerCodeId;
  std::string ttIOSInterCodeId;
  std::string ttIOSRewardVideoCodeId;
  std::string topOnAppKey;  // secret
  std::string topOnAndroidAppId;
  std::string topOnAndroidInterId;
  std::string topOnAndroidRewardVideoId;
  std::string topOnIOSAppId;
  std::string topOnIOSInterId;
  std::string topOnIOSRewardVideoId;
  std::string gameKey_4399;  // secret
  std::string ad4399Appid;
  std::string ad4399InterPosId;
  std::string ad4399RewardPosId;
  std::string ad4399FullScreenPosId;
  std::string game4399RateKey;   // secret
  std::string game4399ForumKey;  // secret

  bool Apply(const nlohmann::json& object, const std::string& where, std::string& error);
  // Nullopt (logged) when the resource is missing or malformed.
  static std::optional<SDKData> Load();
};
