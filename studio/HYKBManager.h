#pragma once
// The start-up scene's manager: it starts loading the game scene in the background
// with the switch held, plays the studio intro on a video player and lets the game
// scene in when the intro ends (the intro clip never ending keeps the start-up
// scene). It survives the switch, so the game scene can still ask it for the
// device identifier and the store's server time stamp.
//
// The identifier file holds "utid:" followed by a millisecond count. It lives in
// the folder "quorgame" of the platform's external storage (on Android the device's
// external storage, on the desktop the "external" folder of the data folder).
// The store half (update check, activity codes, per-title HYKB data, opening a
// title in the HYKB app) forwards to HykbStore.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/object/AsyncSceneLoad.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "studio/CheckUpdateData.h"
#include "studio/EGameType.h"

namespace engine {
class Image;
class TypeRegistry;
class VideoPlayer;
}  // namespace engine

class HYKBManager : public Singleton<HYKBManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kLogicFinishEvent = "HYKB_LogicFinish";
  static constexpr const char* kIdPrefix = "utid:";

  bool isDebug = true;  // logging on
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::GameObject> uiRoot;
  EGameType gameType = EGameType::None;
  std::string activityKeyUrl;
  std::string checkUpdateUrl;
  std::string videoUrl;
  std::string mainScene = "Game";
  engine::VoidEvent useActivityKeySuccessCallBack;
  std::shared_ptr<engine::AsyncSceneLoad> gameScene;  // run-time
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // The identifier file's folder and path (InitTextFileDir resolves them).
  std::string fileDir = "/quorgame";
  std::string txtDir = "/quor.txt";
  std::string uniqueId;  // run-time: the device identifier
  bool isInit = false;   // run-time: Init ran with network

  void Awake() override;
  void Start() override;
  void Update() override;

  void PlayVideo();
  void LoadMainScene();
  // The full-screen movie variant: without a movie player of the system on the
  // desktop it plays videoUrl's clip on videoPlayer, unskippable, on white, and logs
  // "视频播放结束" when the clip has played out.
  void PlayMovie();
  void Init();
  // Hides uiRoot and announces that the start-up logic is done (kLogicFinishEvent).
  void HideUIRoot();
  // Hides uiRoot only.
  void HideHYKBUIRoot();

  void InitTextFileDir();
  void InitTxtFile();
  void InitQuorTxt();
  void ReadQuorTxt();
  // The device identifier: the stored one with storage permission, else a fresh
  // millisecond count.
  std::string GetDeveiceId(bool havePermission);
  // The server's time stamp: China time (UTC+8) minus 1970-01-01 08:00:00 in
  // seconds, rounded half to even, whatever the device's time zone.
  static std::string GetTimeSpan();
  // Local time minus 1970-01-01 00:00:00 in whole milliseconds.
  static long long LocalMilliseconds();
  // The identifier that a file's lines give ("" when no line starts with the prefix).
  static std::string IdFromLines(const std::vector<std::string>& lines, const std::string& current);

  // The store half (HykbStore).
  void CheckUpdate();
  void CheckUpdate(const CheckUpdateData& cud);
  // A code "100" calls successCallBack (kept until the next call) and fires
  // useActivityKeySuccessCallBack; other codes end silently (GetKeyCodeTip has their
  // texts). In the desktop editor the device is StoreSettings' test device.
  void UseActivityKey(const std::string& activityKey, bool havePermission,
                      std::function<void()> successCallBack);
  static std::string GetKeyCodeTip(const std::string& code);
  static std::string MD5Str(const std::string& input);
  static std::string GetHYKBGameId(EGameType type);
  static std::string GetHYKBGameUrl(EGameType type);
  static std::string GetHYKBForumUrl(EGameType type);
  static std::string GetHYKBGameSecure(EGameType type);
  void OpenOnHYKBApp(const std::string& gameId);
  std::function<void()> activityKeySuccessCallBack;  // run-time

 private:
  void OnVideoEnd();
  int videoEndListenerId_ = -1;
};
