/*
 * Turns a code into a signed form post and routes the answer to a callback or a fly tip.
 * UseGiftCode freezes the code, time stamp, signature and callback in a Request and starts
 * RequestRoutine, which builds the form, waits and hands the answer to OnAnswer; a 200 with a gift
 * runs the callback, any other answer ends in ShowFailure. The requests share pending_, which
 * decides when the loading panel comes down, and clientId and characterId, which BuildForm reads
 * anew each time.
 */
#include "sdk/giftcode/GiftCodeManager.h"

#include <ctime>

#include "core/GameText.h"
#include "core/Util.h"
#include "engine/log/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ServiceConsent.h"
#include "sdk/giftcode/GCErrorData.h"
#include "sdk/hykb/HykbSDK.h"
#include "sdk/taptap/QZTapSDK.h"
#include "studio/Bootstrap.h"
#include "studio/MaskedLog.h"
#include "studio/StoreRequest.h"
#include "studio/StoreSettings.h"
#include "ui/Dialogs.h"

namespace {

constexpr float kTipSeconds = 2.f;

// Our text for an error the service names ("gift_error_not_found"); the generic failure
// for one we have no text for. The service's own message is for the log only: it is in
// the service's language, not the player's.
std::string FailureText(const std::string& error) {
  const std::string ours = error.empty() ? std::string() : GameText::Get("gift_error_" + error);
  return ours.empty() ? GameText::Get("gift_failed") : ours;
}

// Besides the form's own secrets, the answer must never show the build's client token.
std::string ClientToken() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  return data ? data->tapClientToken : std::string();
}

}  // namespace

void GiftCodeManager::Awake() {
  SetInstance(this);
  // UseGiftCode signs with this field, and does so before BuildForm reads it again, so it has to
  // be filled here.
  clientId = ReadClientId();
}

void GiftCodeManager::OnDisable() {
  if (pending_ == 0) return;
  // Set to zero by hand because the stopped routines never reach their own --pending_.
  pending_ = 0;
  Dialogs::Get().HideBusy();
}

std::string GiftCodeManager::ReadClientId() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  return data ? data->tapClientId : std::string();
}

std::string GiftCodeManager::CalculateSHA1(const std::string& input) {
  return Util::SHA1Hex(input);
}

// Time stamp 17, nonce "ab" and client id "c9" give "17abc9"; changing the order or adding a
// separator changes the hash.
std::string GiftCodeManager::SignInput(std::int32_t timestamp, const std::string& nonce,
                                       const std::string& clientId) {
  return std::to_string(timestamp) + nonce + clientId;
}

void GiftCodeManager::UseGiftCode(const std::string& code, GiftCodeCallBack callBack) {
  // Returns before any field changes; neither the callback nor a tip runs.
  if (ServiceConsent::OffForTheRun()) {
    engine::Log::Info(
        "GiftCodeManager: the outside services are off for this run; no code is sent");
    return;
  }
  const StoreSettings settings = StoreSettings::Current();
  giftCode = code;
  nonceStr = settings.giftNonce;
  giftUrl = settings.GiftUrl();
  timestamp = static_cast<std::int32_t>(std::time(nullptr));
  // Needs timestamp and nonceStr set just above; the Request below carries the same two values, so
  // the form sends the ones that were signed.
  sign = CalculateSHA1(SignInput(timestamp, nonceStr, clientId));
  // Copied here, since the Request below moves callBack away.
  giftCodeCallback = callBack;
  // The request keeps its own copy: a second press while this one waits changes the
  // manager's fields, never this request's form or whom its answer goes to.
  Request request{giftUrl, giftCode, nonceStr, timestamp, sign, std::move(callBack)};
  if (engine::CoroutineRunner* runner = engine::CoroutineRunner::Current()) {
    runner->Start(this, RequestRoutine(std::move(request)));
  }
}

// On TapTap with no adapter, or one whose characterId is empty, `chosen` is "" and the user
// identifier goes out instead; with no Bootstrap that is empty too.
std::string GiftCodeManager::ChoosePlayerId() {
  Bootstrap* main = Bootstrap::Current();
  const std::string userId = main ? main->UserId() : std::string();
  const EChannelType channel = main ? main->Channel() : EChannelType::None;
  std::string chosen;
  if (channel == EChannelType::TapTap) {
    QZTapSDK* tap = QZTapSDK::Existing();
    chosen = tap ? tap->characterId : std::string();
    engine::Log::Info("tap characterId{}", chosen);
  } else if (channel == EChannelType::HYKB) {
    HykbSDK* hykb = HykbSDK::Existing();
    chosen = hykb ? hykb->kbUserId : std::string();
    engine::Log::Info("kb userId{}", chosen);
  } else {
    chosen = userId;
    engine::Log::Info(" utid{}", chosen);
  }
  return chosen.empty() ? userId : chosen;
}

engine::WebForm GiftCodeManager::BuildForm(const Request& request) {
  clientId = ReadClientId();
  characterId = ChoosePlayerId();
  engine::WebForm form;
  form.Add("client_id", clientId);
  form.Add("gift_code", request.code);
  form.Add("character_id", characterId);
  form.Add("nonce_str", request.nonce);
  form.Add("timestamp", std::to_string(request.timestamp));
  form.Add("sign", request.sign);
  return form;
}

// `sent` is taken by value so that the coroutine's own frame keeps it alive across the co_await.
engine::Coroutine GiftCodeManager::RequestRoutine(Request sent) {
  Dialogs::Get().ShowBusy(GameText::Get("gift_redeeming"));
  const engine::WebForm form = BuildForm(sent);
  ++pending_;
  StoreRequest request = StorePost(sent.url, form, "GiftCodeManager", {ClientToken()});
  const engine::WebRequest& answer = co_await request;
  // With two waiting, the first answer takes pending_ from 2 to 1 and the panel stays; the second
  // takes it to 0. Counted down before OnAnswer, so the last request's callback or tip runs with
  // the panel down.
  if (--pending_ == 0) Dialogs::Get().HideBusy();
  OnAnswer(answer, sent.callBack, request.secrets());
}

void GiftCodeManager::OnAnswer(const engine::WebRequest& answer, const GiftCodeCallBack& callBack,
                               const std::vector<std::string>& secrets) {
  // Only the logs use the masked copy; the parsers below need the unchanged text.
  const std::string body = MaskedLog::Body(answer.text(), secrets);
  if (answer.responseCode() == 200) {
    engine::Log::Info("兑换成功：{}", body);
    std::string why;
    auto data = GCResponseData::Parse(answer.text(), why);
    if (data) {
      engine::Log::Info("兑换成功：{} 数量{}", MaskedLog::Text(data->content.name, secrets),
                        data->content.number);
      if (callBack) callBack(*data);
    } else {
      engine::Log::Warning("兑换失败：the answer is not a gift ({})", why);
      ShowFailure({});
    }
  } else {
    engine::Log::Info("兑换失败： {}", body);
    // An empty or malformed body leaves error.error empty, and ShowFailure then gives the generic
    // text.
    const GCErrorData error = GCErrorData::Parse(answer.text());
    engine::Log::Info("errordData message : {}", MaskedLog::Text(error.message, secrets));
    ShowFailure(error.error);
  }
}

void GiftCodeManager::ShowFailure(const std::string& error) {
  Dialogs::Get().ShowFlyTip(FailureText(error), kTipSeconds);
}

void GiftCodeManager::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GiftCodeManager, engine::Behaviour>("GiftCodeManager")
      .Field("characterId", &GiftCodeManager::characterId)
      .Field("giftUrl", &GiftCodeManager::giftUrl)
      .Field("nonceStr", &GiftCodeManager::nonceStr)
      .Field("clientId", &GiftCodeManager::clientId);
}
