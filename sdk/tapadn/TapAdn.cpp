/*
 * Connects the game's ad calls to one network through ads_, which does the loading and showing.
 * Awake must run first to record the main thread; InitId then reads the ids from the hub's record
 * and starts the network, Update drains ads_ each frame, and OnDestroy stops it.
 */
#include "sdk/tapadn/TapAdn.h"

#include <ctime>
#include <functional>
#include <thread>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/AdNotReadyTip.h"
#include "sdk/AdSdks.h"
#include "sdk/SDKDataV2.h"
#include "sdk/SDKManagerV2.h"

std::int32_t TapAdn::mainThreadId = 0;

namespace {

// Masking to 31 bits keeps the result non-negative as an int32. Two threads could share a number,
// so Awake gives ads_ the real thread id.
std::int32_t ThreadNumber(std::thread::id id) {
  return static_cast<std::int32_t>(std::hash<std::thread::id>{}(id)&0x7fffffff);
}

std::int32_t OrDefault(std::int32_t configured, std::int32_t fallback, const char* slot) {
  if (configured != 0) return configured;
  TapAdn::ShowText(std::string("no ") + slot + " slot id configured, using the default " +
                   std::to_string(fallback));
  return fallback;
}

}  // namespace

TapAdn::TapAdn() : ads_("tapAdn", [] { return AdSdks::TapAd(); }) {}

void TapAdn::Awake() {
  SetInstance(this);
  mainThreadId = ThreadNumber(std::this_thread::get_id());
  ads_.SetMainThread(std::this_thread::get_id());
}

void TapAdn::Update() { ads_.Drain(); }

void TapAdn::OnDestroy() { ads_.Stop(); }

void TapAdn::Init() { InitId(); }

void TapAdn::InitId() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  // Declared outside the branch because data may point to it until the end of the method.
  SDKDataV2 empty;
  if (!data) {
    engine::Log::Error("TapAdn: no service record, the default slots serve");
    data = &empty;
  }
  clientId = data->tapClientId;
  mediaId = data->tapAdnMediaId;
  mediaName = data->appName;
  mediaKey = data->tapAdnMediaKey;
  rewardId = OrDefault(data->tapAdnRewardId, kDefaultRewardId, "reward");
  interId = OrDefault(data->tapAdnInterId, kDefaultInterId, "interstitial");
  splashId = OrDefault(data->tapAdnSplashId, kDefaultSplashId, "splash");
  ShowText("media " + std::to_string(mediaId) + " '" + mediaName + "', key " +
           SDKDataV2::Secret(mediaKey));
  // Both arguments are strings, interstitial first, so swapping them would still compile. The
  // units are set before the network starts.
  ads_.SetUnits(std::to_string(interId), std::to_string(rewardId));
  ads_.Start(std::to_string(mediaId));
}

void TapAdn::LoadRewardVideo() { ads_.LoadReward(); }

void TapAdn::LoadInterstitialAd() { ads_.LoadInter(); }

void TapAdn::ShowRewardVideoAd(RewardVideoCallBack callBack) {
  // Copied before the next line moves the argument away.
  rewardVideoCallBack = callBack;
  // A false result means no showing began, so a load is started for a later try.
  if (ads_.ShowReward(std::move(callBack))) return;
  ads_.LoadReward();
  AdNotReadyTip::Show();
}

void TapAdn::PlayInterstitialAd() {
  // When no ad is ready the call does nothing, and it starts no load either.
  if (ads_.InterReady()) ads_.ShowInter();
}

// The desktop network needs no permission.
void TapAdn::RequestPermission() {}

void TapAdn::ShowText(const std::string& content) {
  std::time_t now = std::time(nullptr);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%x %H:%M", std::localtime(&now));
  engine::Log::Info("{} {} | Time: {}", kLogTag, content, stamp);
}

void TapAdn::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TapAdn, engine::Behaviour>("TapAdn")
      .Method("Init", &TapAdn::Init)
      .Method("InitId", &TapAdn::InitId)
      .Method("LoadRewardVideo", &TapAdn::LoadRewardVideo)
      .Method("LoadInterstitialAd", &TapAdn::LoadInterstitialAd)
      .Method("PlayInterstitialAd", &TapAdn::PlayInterstitialAd)
      .Method("RequestPermission", &TapAdn::RequestPermission);
}
