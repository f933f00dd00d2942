/*
 * Drives the start-up scene along two separate paths. Start loads the game scene with activation
 * held and plays the intro, whose end releases the switch; Update then puts the player away. Init
 * decides whether the start-up interface can go, and the paths that let it go end in HideUIRoot,
 * which pushes the finish event. The device identifier is a time count kept in a text file, and
 * InitTextFileDir has to resolve its path before InitTxtFile reads or creates it. Store requests
 * run as coroutines whose callbacks look the manager up again when the answer arrives.
 */
#include "studio/HYKBManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/Calendar.h"
#include "core/EventManager.h"
#include "core/LocalClock.h"
#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/Time.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"
#include "studio/Bootstrap.h"
#include "studio/HykbStore.h"
#include "studio/StoreSettings.h"

void HYKBManager::Awake() {
  // The engine has no performance reporting to switch off.
  SetInstance(this);
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  engine::Log::Info("start main");
  // Set after the line above, so "start main" is logged before isDebug takes effect.
  engine::Log::SetEnabled(isDebug);
}

void HYKBManager::Start() {
  engine::Log::Info("-----------开始异步加载场景: {}", engine::Time::unscaledTime());
  gameScene = engine::SceneManager::Current().LoadSceneAsync(mainScene);
  // Has to come before PlayVideo: without a player, PlayVideo ends the intro at once and sets this
  // flag to true. Holding it afterwards would keep the game scene out for good.
  if (gameScene) gameScene->allowSceneActivation = false;
  engine::Log::Info("-----------开始播放视频: {}", engine::Time::unscaledTime());
  PlayVideo();
  InitTextFileDir();
}

// The intro's player lives on with the manager: once the game scene is in, its last
// frame must not cover it.
void HYKBManager::Update() {
  if (!gameScene || !gameScene->isDone()) return;
  engine::VideoPlayer* player = videoPlayer.get();
  // The activeSelf test makes this a single switch-off instead of a call in each later frame.
  if (player && player->gameObject()->activeSelf()) player->gameObject()->SetActive(false);
}

void HYKBManager::PlayVideo() {
  engine::VideoPlayer* player = videoPlayer.get();
  // A missing player counts as an intro that has already ended, so the start-up does not wait for
  // an event that cannot come.
  if (!player) {
    engine::Log::Error("HYKBManager: no video player; the game scene comes in at once");
    OnVideoEnd();
    return;
  }
  player->gameObject()->SetActive(true);
  player->Play();
  // The listener may fire after either object is gone, so it captures Refs and checks both again
  // instead of keeping raw pointers.
  engine::Ref<HYKBManager> self(this);
  engine::Ref<engine::VideoPlayer> watched(player);
  // PlayVideo is also registered as a callable method. The stored id keeps a second call from
  // adding a second listener, which would run OnVideoEnd twice for one ending.
  if (videoEndListenerId_ < 0) {
    videoEndListenerId_ = player->loopPointReached.AddListener([self, watched] {
      // A looping clip never ends: its loop points do not let the game scene in.
      engine::VideoPlayer* p = watched.get();
      if (HYKBManager* manager = self.get(); manager && p && !p->isLooping) manager->OnVideoEnd();
    });
  }
}

// Shared by the normal end of the clip and the case without a player. The background is made
// opaque white before the scene is released.
void HYKBManager::OnVideoEnd() {
  if (engine::Image* bg = bgImage.get()) bg->color = engine::Color(1.f, 1.f, 1.f, 1.f);
  LoadMainScene();
}

void HYKBManager::LoadMainScene() {
  engine::Log::Info("-----------切场景: {}", engine::Time::unscaledTime());
  // This only lifts the hold set in Start. If loading has not finished yet, the scene comes in
  // once it has; without a pending load nothing happens.
  if (gameScene) gameScene->allowSceneActivation = true;
}

void HYKBManager::PlayMovie() {
  engine::Log::Info("开始播放视频");
  engine::VideoPlayer* player = videoPlayer.get();
  std::shared_ptr<engine::VideoClip> clip = engine::Resources::Load<engine::VideoClip>(videoUrl);
  // Both are checked before the player is touched, so a missing clip leaves its settings as they
  // were.
  if (!player || !clip) {
    engine::Log::Error("HYKBManager: no video player or no clip '{}' for the movie", videoUrl);
    return;
  }
  player->clip = clip;
  player->isLooping = false;
  player->canSkip = false;
  player->renderMode = engine::VideoRenderMode::FullScreen;
  player->backgroundColor = engine::Color::White();
  player->gameObject()->SetActive(true);
  // The end is told once, when the clip has played out.
  auto listenerId = std::make_shared<int>(-1);
  // The listener needs its own id to remove itself, but AddListener returns that id only after the
  // lambda has been built. The shared integer bridges this: it holds -1 at first and receives the
  // id when the call returns. Registering before Play also means the end cannot be missed.
  engine::Ref<engine::VideoPlayer> watched(player);
  *listenerId = player->loopPointReached.AddListener([watched, listenerId] {
    engine::Log::Info("视频播放结束");
    if (engine::VideoPlayer* p = watched.get()) p->loopPointReached.RemoveListener(*listenerId);
  });
  player->Play();
}

// After a run with network, isInit turns later calls into no-ops. The offline path returns before
// setting it, so Init can be called again once a connection exists.
void HYKBManager::Init() {
  if (isInit) return;
  if (engine::VideoPlayer* player = videoPlayer.get()) player->gameObject()->SetActive(false);
  // Without network no version answer can arrive, so the interface is hidden and the finish event
  // pushed right away.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    HideUIRoot();
    engine::Log::Info("当前设备无网络，直接进游戏");
    return;
  }
  if (engine::Application::isEditor()) CheckUpdate();
  isInit = true;
}

// The root is hidden before the event is pushed, so a listener finds the interface already down.
// Nothing guards against repeats: each call pushes the event again.
void HYKBManager::HideUIRoot() {
  HideHYKBUIRoot();
  engine::Log::Info("hide ui root");
  QZEvent::EventManager::Instance()->PushEvent(kLogicFinishEvent);
}

void HYKBManager::HideHYKBUIRoot() {
  if (engine::GameObject* root = uiRoot.get()) root->SetActive(false);
}

// Resolved on every platform: the editor's defaults would be folders at the root
// of the file system.
void HYKBManager::InitTextFileDir() {
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  // Without a bridge both paths keep the values they had.
  if (!bridge) return;
  // A storage path of /ext gives the folder /ext/quorgame and the file /ext/quorgame/quor.txt.
  fileDir = (bridge->externalStoragePath() / "quorgame").string();
  txtDir = fileDir + "/quor.txt";
  engine::Log::Info("---------------------------{}", fileDir);
  engine::Log::Info("---------------------------{}", txtDir);
}

// Uses the paths as they stand, so InitTextFileDir comes first. The error_code overloads report
// storage failures without throwing; if the folder could not be made, the failed write in
// InitQuorTxt logs an error.
void HYKBManager::InitTxtFile() {
  std::error_code ec;
  if (!std::filesystem::exists(fileDir, ec)) {
    std::filesystem::create_directories(fileDir, ec);
    engine::Log::Info("------ 创建filedir {}", fileDir);
  }
  if (std::filesystem::exists(txtDir, ec)) {
    ReadQuorTxt();
  } else {
    InitQuorTxt();
  }
}

void HYKBManager::InitQuorTxt() {
  long long ms = LocalMilliseconds();
  engine::Log::Info("当前毫秒时间戳：{}", ms);
  // Set before the file is written, so this run has an identifier even when the write fails. A
  // count of 1700000000000 is stored as "utid:1700000000000".
  uniqueId = std::to_string(ms);
  std::string text = kIdPrefix + uniqueId;
  engine::Log::Info("开始写入时间戳utid：{}", text);
  std::ofstream out(txtDir, std::ios::binary | std::ios::trunc);
  out << text;
  // Buffered text may fail only when it reaches the file. Flushing first lets the check below see
  // that failure.
  out.flush();
  if (!out) engine::Log::Error("{}: the identifier could not be written", txtDir);
  engine::Log::Info("完成写入时间戳utid：{}", text);
}

// The last line that starts with the prefix wins, and current is returned when there is none.
// Lines with the prefix further in are skipped.
std::string HYKBManager::IdFromLines(const std::vector<std::string>& lines,
                                     const std::string& current) {
  const std::string prefix = kIdPrefix;
  std::string id = current;
  for (const std::string& line : lines) {
    if (!line.starts_with(prefix)) continue;
    std::string rest = line;
    // The search restarts from the front after each removal, so a prefix formed by joining the
    // remains goes too: "utid:ututid:id:7" becomes "ututid:id:7", then "utid:7", then "7". Each
    // pass shortens the text, so the loop ends.
    for (std::size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix))
      rest.erase(at, prefix.size());
    id = rest;
  }
  return id;
}

void HYKBManager::ReadQuorTxt() {
  engine::Log::Info("读取关卡数据");
  std::vector<std::string> lines;
  std::ifstream in(txtDir, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // Binary mode leaves the carriage return of a Windows line ending in place; without this it
    // would become part of the identifier.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // An empty file and one that cannot be opened both end here, and uniqueId keeps its previous
  // value.
  if (lines.empty()) {
    engine::Log::Info("读取失败");
    return;
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    engine::Log::Info("读取的第{}条数据为：{}", i, lines[i]);
  uniqueId = IdFromLines(lines, uniqueId);
}

// With permission the file is consulted on each call, so the identifier stays the same between
// runs. Without it each call takes a new count, replaces uniqueId and stores nothing on disk.
std::string HYKBManager::GetDeveiceId(bool havePermission) {
  std::string result;
  if (havePermission) {
    InitTxtFile();
    result = uniqueId;
  } else {
    result = std::to_string(LocalMilliseconds());
    uniqueId = result;
  }
  engine::Log::Info("android_id : {}", result);
  return result;
}

// Follows the device's time zone: at UTC+8 it runs 28,800,000 ahead of the Unix count. GetTimeSpan
// therefore reads the clock separately.
long long HYKBManager::LocalMilliseconds() {
  return static_cast<long long>(Calendar::WallMillisecondsSince1970(LocalClock::Now()));
}

// China time minus 1970-01-01 08:00:00 is the Unix time: counted from the instant,
// not from the device's wall clock, so a device in any zone sends the stamp the
// server expects.
std::string HYKBManager::GetTimeSpan() {
  // Dividing as a double keeps the fraction for the rounding: 2500 ms gives "2" and 3500 ms gives
  // "4" in the default rounding mode.
  const double seconds = static_cast<double>(LocalClock::UnixMilliseconds()) / 1000.0;
  return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

// ---- The store half ----

void HYKBManager::CheckUpdate() {
  engine::CoroutineRunner* runner = engine::CoroutineRunner::Current();
  if (!runner) return;
  engine::Ref<HYKBManager> self(this);
  runner->Start(this, HykbStore::CheckUpdateRoutine(
                          gameType, [self](const std::optional<CheckUpdateData>& cud) {
                            HYKBManager* manager = self.get();
                            if (!manager) return;
                            // An unreadable answer must not block the start-up, so this case and
                            // the one without a result both hide the interface and push the finish
                            // event.
                            if (!cud) {
                              engine::Log::Info("解析失败");
                              manager->HideUIRoot();
                            } else if (!cud->result) {
                              engine::Log::Info("result 解析失败");
                              manager->HideUIRoot();
                            } else {
                              engine::Log::Info("解析成功 : {}", cud->code);
                              manager->CheckUpdate(*cud);
                            }
                          }));
}

// Returning early leaves the interface up and the finish event unsent, which happens only when the
// player's version is lower. Other codes, a force_update of "-1" and an equal or higher version
// all reach HideUIRoot.
void HYKBManager::CheckUpdate(const CheckUpdateData& cud) {
  if (cud.code == "100" && cud.result && cud.result->force_update != "-1") {
    Bootstrap* main = Bootstrap::Current();
    // Without a Bootstrap the version counts as 0, so an answer whose last piece is above 0 is
    // taken as newer.
    if (HykbStore::VersionIsLower(cud, main ? main->VersionCode() : 0)) {
      engine::Log::Info("版本比较低，需要弹窗");
      return;
    }
    engine::Log::Info("当前版本比较高,不需要弹窗");
  }
  HideUIRoot();
}

void HYKBManager::UseActivityKey(const std::string& activityKey, bool havePermission,
                                 std::function<void()> successCallBack) {
  activityKeySuccessCallBack = std::move(successCallBack);
  // GetDeveiceId may open the identifier file below, so the paths are resolved first.
  InitTextFileDir();
  const std::string key = Util::TrimSpaces(activityKey);
  // In the editor GetDeveiceId is not called, so the identifier file is neither read nor created.
  const std::string device = engine::Application::isEditor() ? StoreSettings::Current().testDevice
                                                             : GetDeveiceId(havePermission);
  engine::CoroutineRunner* runner = engine::CoroutineRunner::Current();
  if (!runner) return;
  engine::Ref<HYKBManager> self(this);
  runner->Start(this,
                HykbStore::ActivityKeyRoutine(key, gameType, device,
                                              [self](const std::optional<ActivityKeyData>& answer) {
                                                HYKBManager* manager = self.get();
                                                if (!manager || !answer || answer->code != "100")
                                                  return;
                                                // Calling an empty std::function throws, so a caller
                                                // that passed none is skipped and only the event
                                                // fires.
                                                if (manager->activityKeySuccessCallBack) {
                                                  manager->activityKeySuccessCallBack();
                                                }
                                                manager->useActivityKeySuccessCallBack.Invoke();
                                              }));
}

std::string HYKBManager::GetKeyCodeTip(const std::string& code) {
  return HykbStore::GetKeyCodeTip(code);
}
std::string HYKBManager::MD5Str(const std::string& input) { return HykbStore::MD5Str(input); }
std::string HYKBManager::GetHYKBGameId(EGameType type) { return HykbStore::GetHYKBGameId(type); }
std::string HYKBManager::GetHYKBGameUrl(EGameType type) { return HykbStore::GetHYKBGameUrl(type); }
std::string HYKBManager::GetHYKBForumUrl(EGameType type) {
  return HykbStore::GetHYKBForumUrl(type);
}
std::string HYKBManager::GetHYKBGameSecure(EGameType type) {
  return HykbStore::GetHYKBGameSecure(type);
}
void HYKBManager::OpenOnHYKBApp(const std::string& gameId) { HykbStore::OpenOnHYKBApp(gameId); }

// Run-time state such as gameScene, uniqueId and isInit is left out of the registered fields.
void HYKBManager::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<HYKBManager, engine::Behaviour>("HYKBManager")
      .Field("isDebug", &HYKBManager::isDebug)
      .Field("bgImage", &HYKBManager::bgImage)
      .Field("uiRoot", &HYKBManager::uiRoot)
      .Field("gameType", &HYKBManager::gameType)
      .Field("activityKeyUrl", &HYKBManager::activityKeyUrl)
      .Field("checkUpdateUrl", &HYKBManager::checkUpdateUrl)
      .Field("videoUrl", &HYKBManager::videoUrl)
      .Field("mainScene", &HYKBManager::mainScene)
      .Field("useActivityKeySuccessCallBack", &HYKBManager::useActivityKeySuccessCallBack)
      .Field("videoPlayer", &HYKBManager::videoPlayer)
      .Field("fileDir", &HYKBManager::fileDir)
      .Field("txtDir", &HYKBManager::txtDir)
      .Method("PlayVideo", &HYKBManager::PlayVideo)
      .Method("LoadMainScene", &HYKBManager::LoadMainScene)
      .Method("PlayMovie", &HYKBManager::PlayMovie)
      .Method("Init", &HYKBManager::Init)
      .Method("HideUIRoot", &HYKBManager::HideUIRoot)
      .Method("HideHYKBUIRoot", &HYKBManager::HideHYKBUIRoot);
}
