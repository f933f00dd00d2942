#include "app/Main.h"

#include "engine/reflect/TypeRegistry.h"
#include "studio/QuorGameCatalogue.h"
#include "core/Calendar.h"
#include "core/LocalClock.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/SleepTimeout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Random.h"
#include "ui/Dialogs.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ServiceConsent.h"
#include "ui/PrivacyUI.h"
#include "core/Localization.h"

namespace {

constexpr float kRefusedTipSeconds = 4.f;
constexpr float kProgressNotKeptSeconds = 6.f;

// A text of the game scene's language, or `fallback` before a language is loaded.
std::string GameText(const char* key, const char* fallback) {
  Localization* localization = engine::SceneManager::Current().FindObjectOfType<Localization>();
  std::string text = localization ? localization->GetString(key) : std::string();
  return text.empty() ? fallback : text;
}

bool RunsOnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

QuorGameData CreateQuorGameData(const QuorGameRow& row) {
  QuorGameData data;
  data.name = row.name;
  data.introduce = row.introduce;
  data.nameEn = row.nameEn;
  data.introduceEn = row.introduceEn;
  data.appleId = row.appleId;
  data.androidUrl = QuorGameCatalogue::GooglePlayUrl(row);
  data.android_TAP_URL = QuorGameCatalogue::TapTapUrl(row);
  data.android_COOL_URL = QuorGameCatalogue::CoolApkUrl(row);
  data.android_3839_URL = QuorGameCatalogue::HykbUrl(row);
  data.android_4399_URL = QuorGameCatalogue::Game4399Url(row);
  data.iconName = row.iconName;
  data.gameType = row.gameType;
  data.packageName = row.packageName;
  return data;
}

}  // namespace

Main* Main::Existing() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<Main>(true);
}

void Main::Awake() {
  SetInstance(this);
  engine::Log::Info("当前游戏：{} 当前渠道：{}", ToString(gameType), ToString(channelType));
  engine::Log::SetEnabled(isDebug);
  engine::Application::set_targetFrameRate(kTargetFrameRate);
  startShowVersion = showVersion;
  GetChannel();
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void Main::Start() {
  progressWarningPending_ = engine::Application::settings().noPersist;
  InitUtid();
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  InitQZGameData();
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
    StartServices();
    return;
  }
  ShowNoNetworkBox();
}

void Main::StartServices() {
  const bool skip = engine::Application::settings().ScriptSkipsStartup() ||
                    SDKManager::ConsentNotNeeded(privacyUI.get() != nullptr);
  if (skip) {
    if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->InitSDKManager();
    return;
  }
  ServiceConsent::Set(ServiceConsent::State::Asking);
  consentPending_ = true;
}

void Main::Update() {
  // The question and the warning wait for the game scene: the intro plays first.
  if (!consentPending_ && !progressWarningPending_) return;
  if (!InConsentScene()) return;
  if (progressWarningPending_) {
    progressWarningPending_ = false;
    ShowProgressNotKept();
  }
  if (consentPending_) {
    consentPending_ = false;
    ShowConsent();
  }
}

bool Main::InConsentScene() const {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  if (scenes.hasAsyncLoads() || scenes.hasPendingLoad()) return false;
  return consentScene.empty() || (scenes.activeScene() && scenes.activeScene()->name() == consentScene);
}

void Main::ShowProgressNotKept() {
  engine::Log::Warning("--no-persist: the player's progress will not be kept after this page closes");
  Dialogs::Get().ShowFlyTip(GameText("progress_not_kept", "This browser does not let the game save: progress will not be kept."),
                            kProgressNotKeptSeconds);
}

void Main::ShowConsent() {
  PrivacyUI* panel = privacyUI.get();
  if (!panel) {
    OnConsentRefused();
    return;
  }
  engine::Ref<Main> self(this);
  panel->ShowPrivacyUI(
      GameText("privacy_agree", "同意"), GameText("privacy_refuse", "拒绝"),
      [self] {
        if (Main* main = self.get()) main->OnConsentGiven();
      },
      [self] {
        if (Main* main = self.get()) main->OnConsentRefused();
      });
}

void Main::OnConsentGiven() {
  engine::PlayerPrefs::Instance().SetInt(SDKManager::kShowPrivacyKey, 1);
  ServiceConsent::Set(ServiceConsent::State::Given);
  engine::Log::Info("consent given: the outside services start");
  if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->InitSDKManager();
}

void Main::OnConsentRefused() {
  ServiceConsent::Set(ServiceConsent::State::Refused);
  engine::Log::Info("consent refused: every outside service stays off");
  if (PrivacyUI* panel = privacyUI.get()) panel->Hide();
  Dialogs::Get().ShowFlyTip(GameText("privacy_refused_tip", "外部服务已全部关闭：没有广告，不发送任何数据。提示可以通过感谢信获得。"),
                            kRefusedTipSeconds);
}

void Main::OnDestroy() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting); }

void Main::ShowNoNetworkBox() {
  const bool chinese = engine::IsChinese(engine::Application::systemLanguage());
  Dialogs::Get().ShowMessageBox(
      chinese ? "网络连接失败,请检查网络后重试!!!" : "Network connection failed,Please check the network and try again!",
      chinese ? "好的" : "OK", [] {
        // A phone app quits here. On a desktop that would be a dead end for a game that
        // plays offline: the box closes and the game goes on with no outside service
        // (hints then come through the thanks letter).
        if (RunsOnAndroid()) engine::Application::Quit();
      });
}

std::string Main::GetChannel() {
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  const std::string reported = bridge ? bridge->channel() : std::string();
  if (RunsOnAndroid()) {
    ApplyReportedChannel(reported);
    return reported;
  }
  // Desktop: the settings' channel stands in for the value set in the editor.
  if (std::optional<EChannelType> named = ParseChannelType(reported)) channelType = *named;
  showVersion += std::string("_") + ToString(channelType)[0];
  return "";
}

void Main::ApplyReportedChannel(const std::string& reported) {
  channelType = ChannelFromReported(reported);
  engine::Log::Info("cur channel {}", reported);
  showVersion += "_" + std::to_string(static_cast<std::int32_t>(channelType));
}

std::int64_t Main::MillisecondsSince1970(const DateTime& now) {
  return Calendar::WallMillisecondsSince1970(now);
}

std::string Main::NewUtid() {
  const std::int64_t ms = MillisecondsSince1970(LocalClock::Now());
  engine::Log::Info("当前毫秒时间戳：{}", ms);
  const int suffix = engine::Random::Global().Range(0, 1000);
  return std::to_string(ms) + std::to_string(suffix);
}

void Main::InitUtid() {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
  utid = prefs.GetString(kKeyUserTimeId, "");
  if (utid.empty()) {
    utid = NewUtid();
    prefs.SetString(kKeyUserTimeId, utid);
  }
  engine::Log::Info("utid : {}", utid);
}

void Main::ResetUtid() {
  utid = NewUtid();
  engine::PlayerPrefs::Instance().SetString(kKeyUserTimeId, utid);
  engine::Log::Info("utid : {}", utid);
}

void Main::SetEnterGameNumber() {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
  enterGameNumber = prefs.GetInt(kKeyEnterGameNumber, 0) + 1;
  prefs.SetInt(kKeyEnterGameNumber, enterGameNumber);
}

void Main::InitQZGameData() {
  quorGameDataList.clear();
  const std::vector<QuorGameRow>& rows = QuorGameCatalogue::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<int>(i) >= QuorGameCatalogue::kAlwaysListed && channelType != EChannelType::AppleStore) break;
    AddCatalogueEntry(CreateQuorGameData(rows[i]));
  }
}

void Main::AddCatalogueEntry(const QuorGameData& data) {
  quorGameDataList.push_back(data);
  if (data.gameType == gameType && engine::Application::isEditor()) {
    engine::Log::Info("设置当前游戏名称，存入本地");
    engine::PlayerPrefs::Instance().SetString(kKeyCurGameName, data.name);
  }
}

const QuorGameData* Main::GetQuorGameData(EGameType type) const {
  for (const QuorGameData& data : quorGameDataList) {
    if (data.gameType == type) return &data;
  }
  return nullptr;
}

const QuorGameData* Main::GetCurQuorGameData() {
  const QuorGameData* data = GetQuorGameData(gameType);
  curGameData = data ? std::optional<QuorGameData>(*data) : std::nullopt;
  return data;
}

const QuorGameData* Main::GetRandomQuorGameData() const {
  bool anyOther = false;
  for (const QuorGameData& data : quorGameDataList) anyOther = anyOther || data.gameType != gameType;
  if (!anyOther) return nullptr;
  const int count = static_cast<int>(quorGameDataList.size());
  while (true) {
    const QuorGameData& pick = quorGameDataList[static_cast<std::size_t>(engine::Random::Global().Range(0, count))];
    if (pick.gameType != gameType) return &pick;
  }
}

const QuorGameData* Main::GetRandomAdGameData() const {
  if (adGameList.empty()) return nullptr;
  const int index = engine::Random::Global().Range(0, static_cast<int>(adGameList.size()));
  return GetQuorGameData(adGameList[static_cast<std::size_t>(index)]);
}

void Main::OpenCurGameOnMarket(bool isKB) { OpenGameOnMarket(GetCurQuorGameData(), isKB); }

std::string Main::MarketUrl(const QuorGameData& data, bool isKB) const {
  if (isKB) return channelType == EChannelType::GooglePlay ? data.androidUrl : data.android_3839_URL;
  switch (channelType) {
    case EChannelType::GooglePlay:
      return data.androidUrl;
    case EChannelType::HYKB:
      return data.android_3839_URL;
    case EChannelType::CoolApk:
      return data.android_COOL_URL;
    case EChannelType::Game4399:
      return data.android_4399_URL;
    default:
      return data.android_TAP_URL;
  }
}

void Main::OpenGameOnMarket(const QuorGameData* data, bool isKB) {
  if (!data) {
    engine::Log::Error("data is null");
    return;
  }
  engine::Application::OpenURL(MarketUrl(*data, isKB));
}

void Main::AndroidNativeShare(const std::string& shareText) {
  // The bridge is the "{identifier}.App" class on Android.
  if (engine::AndroidBridge* bridge = engine::AndroidBridge::Instance()) bridge->Share(shareText, "");
}

bool Main::CheckInstall(const std::string& packageName) const {
  if (engine::Application::isEditor()) return false;
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  return bridge && bridge->IsPackageInstalled(packageName);
}

void Main::OpenPrivacy() {
  const bool western = channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
  OpenSettingsUrl(western ? kUrlPrivacyGoogle : kUrlPrivacy);
}

void Main::OpenUserAgreement() { OpenSettingsUrl(kUrlUserAgreement); }

void Main::OpenPrivacyOzoGame() { OpenSettingsUrl(kUrlPrivacyOzoGame); }

void Main::OpenUserAgreementOzoGame() { OpenSettingsUrl(kUrlUserAgreementOzoGame); }

void Main::OpenAgeTip() {
  const std::string url = SettingsUrl(kUrlAgeTipPrefix + std::string(ToString(gameType)));
  if (url.empty()) engine::Log::Error("暂未设置适龄提示URL，，请设置");
  engine::Application::OpenURL(url);
}

void Main::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<Main, engine::Behaviour>("Main")
      .Field("isDebug", &Main::isDebug)
      .Field("showVersion", &Main::showVersion)
      .Field("identifier", &Main::identifier)
      .Field("curVersion", &Main::curVersion)
      .Field("gameType", &Main::gameType)
      .Field("channelType", &Main::channelType)
      .Field("adGameList", &Main::adGameList)
      .Field("privacyUI", &Main::privacyUI)
      .Field("consentScene", &Main::consentScene)
      .Method("InitUtid", &Main::InitUtid)
      .Method("ResetUtid", &Main::ResetUtid)
      .Method("SetEnterGameNumber", &Main::SetEnterGameNumber)
      .Method("InitQZGameData", &Main::InitQZGameData)
      .Method("OpenCurGameOnMarket", &Main::OpenCurGameOnMarket)
      .Method("AndroidNativeShare", &Main::AndroidNativeShare)
      .Method("OpenPrivacy", &Main::OpenPrivacy)
      .Method("OpenUserAgreement", &Main::OpenUserAgreement)
      .Method("OpenAgeTip", &Main::OpenAgeTip)
      .Method("OpenPrivacyOzoGame", &Main::OpenPrivacyOzoGame)
      .Method("OpenUserAgreementOzoGame", &Main::OpenUserAgreementOzoGame)
      .Method("CallKBFcm", &Main::CallKBFcm);
}
