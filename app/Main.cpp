/*
 * Starts the application up and answers questions about the current title and its sibling titles.
 * Awake settles the channel first, because the catalogue built in Start and the store addresses
 * depend on channelType. Start then either starts the services through the consent gate or puts
 * the gate offline, and Update drives that gate each frame. Catalogue lookups return pointers into
 * quorGameDataList; a title that is not found is passed on as null to OpenGameOnMarket, which logs
 * it and opens nothing.
 */
#include "app/Main.h"

#include "app/ChannelIdentity.h"
#include "app/TitleCatalogue.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/SleepTimeout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/time/Random.h"
#include "studio/StudioUrls.h"
#include "ui/PrivacyUI.h"

namespace {

bool RunsOnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

Main* Main::Existing() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<Main>(true);
}

void Main::Awake() {
  SetInstance(this);
  // Logged before SetEnabled, so isDebug does not affect this line. It shows the configured
  // channel, since GetChannel has not run yet.
  engine::Log::Info("当前游戏：{} 当前渠道：{}", ToString(gameType), ToString(channelType));
  engine::Log::SetEnabled(isDebug);
  engine::Application::set_targetFrameRate(kTargetFrameRate);
  // Copied before GetChannel appends the channel suffix; the other way round BaseVersion would
  // return the suffixed text.
  startShowVersion = showVersion;
  GetChannel();
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void Main::Start() {
  if (engine::Application::settings().noPersist) consentGate_.WarnThatProgressIsNotKept();
  InitUtid();
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  InitQZGameData();
  // Reachability is tested once here; a network that comes up later does not bring Start back to
  // StartServices.
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
    StartServices();
    return;
  }
  consentGate_.GoOffline();
}

void Main::StartServices() { consentGate_.StartServices(privacyUI.get() != nullptr); }

void Main::Update() { consentGate_.Update(privacyUI, consentScene); }

void Main::OnDestroy() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting); }

// Each call appends the suffix to showVersion again, so a second call would double it: 1.0 with
// suffix _x becomes 1.0_x_x.
std::string Main::GetChannel() {
  const std::string reported = ChannelIdentity::Reported();
  if (RunsOnAndroid()) {
    ApplyReportedChannel(reported);
    return reported;
  }
  const ChannelIdentity::Found found = ChannelIdentity::OnDesktop(reported, channelType);
  channelType = found.channel;
  showVersion += found.versionSuffix;
  return "";
}

void Main::ApplyReportedChannel(const std::string& reported) {
  const ChannelIdentity::Found found = ChannelIdentity::OnAndroid(reported);
  channelType = found.channel;
  showVersion += found.versionSuffix;
}

void Main::InitUtid() {
  utid = UserIdStore::Load();
  engine::Log::Info("utid : {}", utid);
}

void Main::ResetUtid() {
  utid = UserIdStore::Reset();
  engine::Log::Info("utid : {}", utid);
}

// Counts on from the stored value, not from the field: a missing key reads as 0, so the first call
// gives 1 and the next 2.
void Main::SetEnterGameNumber() {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
  enterGameNumber = prefs.GetInt(kKeyEnterGameNumber, 0) + 1;
  prefs.SetInt(kKeyEnterGameNumber, enterGameNumber);
}

void Main::InitQZGameData() {
  // Cleared first so that a rebuild does not leave each title in the list twice.
  quorGameDataList.clear();
  for (const QuorGameData& data : TitleCatalogue::Build(channelType)) AddCatalogueEntry(data);
}

void Main::AddCatalogueEntry(const QuorGameData& data) {
  quorGameDataList.push_back(data);
  // Only an editor run stores the name, and only for the entry whose type is this build's title.
  if (data.gameType == gameType && engine::Application::isEditor()) {
    engine::Log::Info("设置当前游戏名称，存入本地");
    engine::PlayerPrefs::Instance().SetString(kKeyCurGameName, data.name);
  }
}

const QuorGameData* Main::GetQuorGameData(EGameType type) const {
  return TitleCatalogue::Find(quorGameDataList, type);
}

const QuorGameData* Main::GetCurQuorGameData() {
  const QuorGameData* data = GetQuorGameData(gameType);
  // The copy stays usable after the list is rebuilt, unlike the returned pointer; a title missing
  // from the catalogue empties it, so no earlier entry lingers.
  curGameData = data ? std::optional<QuorGameData>(*data) : std::nullopt;
  return data;
}

const QuorGameData* Main::GetRandomQuorGameData() const {
  return TitleCatalogue::RandomOther(quorGameDataList, gameType);
}

// Draws from adGameList alone and does not leave out this build's own title. The index is used
// unchecked, so Range must exclude its upper bound: 3 titles need 0, 1 or 2.
const QuorGameData* Main::GetRandomAdGameData() const {
  if (adGameList.empty()) return nullptr;
  const int index = engine::Random::Global().Range(0, static_cast<int>(adGameList.size()));
  return GetQuorGameData(adGameList[static_cast<std::size_t>(index)]);
}

void Main::OpenCurGameOnMarket(bool isKB) { OpenGameOnMarket(GetCurQuorGameData(), isKB); }

std::string Main::MarketUrl(const QuorGameData& data, bool isKB) const {
  return TitleCatalogue::MarketUrl(data, channelType, isKB);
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
  if (engine::AndroidBridge* bridge = engine::AndroidBridge::Instance())
    bridge->Share(shareText, "");
}

// Also false when there is no bridge to ask, so false does not prove that the package is absent.
bool Main::CheckInstall(const std::string& packageName) const {
  if (engine::Application::isEditor()) return false;
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  return bridge && bridge->IsPackageInstalled(packageName);
}

void Main::OpenPrivacy() {
  const bool western =
      channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
  StudioUrls::Open(western ? StudioUrls::kPrivacyGoogle : StudioUrls::kPrivacy);
}

void Main::OpenUserAgreement() { StudioUrls::Open(StudioUrls::kUserAgreement); }

void Main::OpenPrivacyOzoGame() { StudioUrls::Open(StudioUrls::kPrivacyOzoGame); }

void Main::OpenUserAgreementOzoGame() { StudioUrls::Open(StudioUrls::kUserAgreementOzoGame); }

void Main::OpenAgeTip() {
  // The key is the prefix followed by the title's name, so each title needs its own address in the
  // settings.
  const std::string url =
      StudioUrls::Get(StudioUrls::kAgeTipPrefix + std::string(ToString(gameType)));
  if (url.empty()) engine::Log::Error("暂未设置适龄提示URL，，请设置");
  engine::Application::OpenURL(url);
}

void Main::RegisterType(engine::TypeRegistry& registry) {
  // The names are plain strings, so renaming a member does not rename its entry. Values worked out
  // at run time, such as utid and startShowVersion, are left out.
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
