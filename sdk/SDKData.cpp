/*
 * Loads the service record from its JSON resource into a typed struct. Load reads the document,
 * then Apply hands it to the shared ServiceRecord code together with a table that maps each JSON
 * field name to a member of SDKData. The result is all or nothing for callers of Load: they get a
 * complete record or nullopt, never a half-filled one.
 */
#include "sdk/SDKData.h"

#include <map>
#include <variant>

#include "engine/log/Log.h"
#include "sdk/ServiceRecord.h"

namespace {

using StringField = std::string SDKData::*;
using BoolField = bool SDKData::*;
using IntField = std::int32_t SDKData::*;
using AnyField = std::variant<StringField, BoolField, IntField>;

// Maps JSON names to members. The variant's alternative carries the field's type: "appName" holds
// a string member, "gadJuHe" a bool and "mtpGameId" a 32-bit integer. Pointers to members name a
// place in the struct and not in one object, so a single table serves every record.
const std::map<std::string, AnyField>& FieldTable() {
  // Built on the first call and constant afterwards. A new field needs both a member in the struct
  // and a row here, with the key spelled exactly as in the JSON; a field of another type also
  // needs a new alternative in AnyField.
  static const std::map<std::string, AnyField> table = {
      {"appName", &SDKData::appName},
      {"tdID", &SDKData::tdID},
      {"admobAndroidAppID", &SDKData::admobAndroidAppID},
      {"admobAndroidBannerID", &SDKData::admobAndroidBannerID},
      {"admobAndroidInterstitialID", &SDKData::admobAndroidInterstitialID},
      {"admobAndroidRewardVideoID", &SDKData::admobAndroidRewardVideoID},
      {"admobAndroidNatieID", &SDKData::admobAndroidNatieID},
      {"admobIOSAppID", &SDKData::admobIOSAppID},
      {"admobIOSBannerID", &SDKData::admobIOSBannerID},
      {"admobIOSInterstitialID", &SDKData::admobIOSInterstitialID},
      {"admobIOSRewardVideoID", &SDKData::admobIOSRewardVideoID},
      {"admobIOSNatieID", &SDKData::admobIOSNatieID},
      {"mtaAndroidAppKey", &SDKData::mtaAndroidAppKey},
      {"mtaIOSAppKey", &SDKData::mtaIOSAppKey},
      {"velloAdsAndroidGameId", &SDKData::velloAdsAndroidGameId},
      {"velloAdsIOSGameId", &SDKData::velloAdsIOSGameId},
      {"gadAPPID", &SDKData::gadAPPID},
      {"gadBannerPosID", &SDKData::gadBannerPosID},
      {"gadInterteristalPosID", &SDKData::gadInterteristalPosID},
      {"gadBannerPosIDV2", &SDKData::gadBannerPosIDV2},
      {"videoGadInterAds", &SDKData::videoGadInterAds},
      {"gadInterteristalPosIDV2", &SDKData::gadInterteristalPosIDV2},
      {"gadRewardVideoPosID", &SDKData::gadRewardVideoPosID},
      {"gadSplashPosID", &SDKData::gadSplashPosID},
      {"gadNativeExpressPosId", &SDKData::gadNativeExpressPosId},
      {"gadIOSAPPID", &SDKData::gadIOSAPPID},
      {"gadIOSInterPosIDV2", &SDKData::gadIOSInterPosIDV2},
      {"gadIOSBannerPosIDV2", &SDKData::gadIOSBannerPosIDV2},
      {"gadIOSReweardVideoPosID", &SDKData::gadIOSReweardVideoPosID},
      {"gadIOSNativeExpressPosID", &SDKData::gadIOSNativeExpressPosID},
      {"gadJuHe", &SDKData::gadJuHe},
      {"gad_JH_RewardVideoPosId", &SDKData::gad_JH_RewardVideoPosId},
      {"gad_JH_InterPosId", &SDKData::gad_JH_InterPosId},
      {"gad_JH_IOS_RewardVideoPosId", &SDKData::gad_JH_IOS_RewardVideoPosId},
      {"gad_JH_IOS_InterPosId", &SDKData::gad_JH_IOS_InterPosId},
      {"mtpGameId", &SDKData::mtpGameId},
      {"mtpAppKey", &SDKData::mtpAppKey},
      {"umAndroidKey", &SDKData::umAndroidKey},
      {"umIOSKey", &SDKData::umIOSKey},
      {"buglyAndroidId", &SDKData::buglyAndroidId},
      {"buglyIOSId", &SDKData::buglyIOSId},
      {"ymAppid", &SDKData::ymAppid},
      {"ymBannerId", &SDKData::ymBannerId},
      {"ymInterImageId", &SDKData::ymInterImageId},
      {"ymInterVideoId", &SDKData::ymInterVideoId},
      {"ymRewardVideoId", &SDKData::ymRewardVideoId},
      {"ttAppid", &SDKData::ttAppid},
      {"ttBannerCodeId", &SDKData::ttBannerCodeId},
      {"ttInterCodeId", &SDKData::ttInterCodeId},
      {"ttRewardVideoCodeId", &SDKData::ttRewardVideoCodeId},
      {"ttIOSAppid", &SDKData::ttIOSAppid},
      {"ttIOSBannerCodeId", &SDKData::ttIOSBannerCodeId},
      {"ttIOSInterCodeId", &SDKData::ttIOSInterCodeId},
      {"ttIOSRewardVideoCodeId", &SDKData::ttIOSRewardVideoCodeId},
      {"topOnAppKey", &SDKData::topOnAppKey},
      {"topOnAndroidAppId", &SDKData::topOnAndroidAppId},
      {"topOnAndroidInterId", &SDKData::topOnAndroidInterId},
      {"topOnAndroidRewardVideoId", &SDKData::topOnAndroidRewardVideoId},
      {"topOnIOSAppId", &SDKData::topOnIOSAppId},
      {"topOnIOSInterId", &SDKData::topOnIOSInterId},
      {"topOnIOSRewardVideoId", &SDKData::topOnIOSRewardVideoId},
      {"gameKey_4399", &SDKData::gameKey_4399},
      {"ad4399Appid", &SDKData::ad4399Appid},
      {"ad4399InterPosId", &SDKData::ad4399InterPosId},
      {"ad4399RewardPosId", &SDKData::ad4399RewardPosId},
      {"ad4399FullScreenPosId", &SDKData::ad4399FullScreenPosId},
      {"game4399RateKey", &SDKData::game4399RateKey},
      {"game4399ForumKey", &SDKData::game4399ForumKey},
  };
  return table;
}

}  // namespace

// Fills this record in place, so members that the object does not mention keep the values they
// had. The where text is passed on for use in the error message.
bool SDKData::Apply(const nlohmann::json& object, const std::string& where, std::string& error) {
  return ServiceRecord::Apply(*this, FieldTable(), object, where, error);
}

std::optional<SDKData> SDKData::Load() {
  // Used only to name the source in errors, as "SDK/SDKData.json"; the read below takes the path
  // without the extension.
  const std::string file = std::string(kResourcePath) + ".json";
  std::optional<nlohmann::json> document = ServiceRecord::ReadDocument(kResourcePath);
  if (!document) return std::nullopt;
  // Starts from the struct's defaults, which is what absent optional fields end up with: empty
  // strings, false and 0.
  SDKData record;
  std::string error;
  // On failure the local record is dropped, whatever it holds by then, and the error text filled
  // in by Apply is logged.
  if (!record.Apply(*document, file, error)) {
    engine::Log::Error("{}", error);
    return std::nullopt;
  }
  return record;
}
