/*
 * Runs the flow of the game scene. Start builds the catalogue, reads the progress and opens the
 * start screen. A level load opens an attempt, GameOver accepts at most one result for it, stores
 * a win and leads to the result screen, at once or by a timer. gameState decides whether the
 * movers count as in play. Progress goes to the preference store first and comes back from there
 * into curMaxLevelId, while pendingMaxLevel_ holds a win the store refused.
 */
#include "game/flow/GameCtrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/EventManager.h"
#include "core/LevelCatalogue.h"
#include "core/Localization.h"
#include "core/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/character/GameCamera.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitMovement.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/ResultPanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/TipPanel.h"
#include "game/screens/TransferPanel.h"
#include "game/screens/UIAnimation.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"
#include "ui/Dialogs.h"

namespace {

constexpr const char* kLevelFolder = "Level/";
constexpr const char* kMusic = "bgm1";
constexpr float kMusicVolume = 0.2f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.f;

// The screens reach the controller as their GameFlow, found or made as Instance() does.
const bool kFlowProvided = [] {
  // Runs during static initialisation, so the lambda looks the controller up when it is called and
  // not here.
  GameFlow::SetProvider([]() -> GameFlow* { return GameCtrl::Instance(); });
  return true;
}();

// A reference that yields null is skipped, so a scene without that screen still runs through the
// whole flow.
template <typename Panel>
void ShowPanel(const engine::Ref<Panel>& panel) {
  if (Panel* p = panel.get()) p->Show();
}

template <typename Panel>
void HidePanel(const engine::Ref<Panel>& panel) {
  if (Panel* p = panel.get()) p->Hide();
}

// A hide runs the screen's hide hooks, which levels listen to: only for a screen shown.
template <typename Panel>
void HidePanelIfShown(const engine::Ref<Panel>& panel) {
  if (Panel* p = panel.get(); p && p->IsShow()) p->Hide();
}

engine::Camera* SceneCamera() {
  GameCamera* holder = GameCamera::Instance();
  return holder ? holder->curCamera.get() : nullptr;
}

}  // namespace

void GameCtrl::Awake() {
  SetInstance(this);
  // The listener captures a plain `this`, so the id must be kept and OnDestroy must remove the
  // listener with it.
  prefsListenerId_ = engine::PlayerPrefs::Instance().AddWriteListener(
      [this](const std::string& key, const std::string& value) {
        FollowStoredProgress(key, value);
      });
  HandProgressToTransfer();
}

void GameCtrl::OnEnable() {
  if (auto* bus = QZEvent::EventManager::Instance()) {
    // OnDisable removes this by building the same handler again from object and method; change
    // both together.
    bus->Register(Localization::kLanguageChangeEvent,
                  QZEvent::EventHandler::Of(this, &GameCtrl::OnLanguageChange));
  }
}

void GameCtrl::OnDisable() {
  // Never creates a bus: this also runs while the scene is torn down.
  if (auto* bus = QZEvent::EventManager::IfCreated()) {
    bus->UnRegister(Localization::kLanguageChangeEvent,
                    QZEvent::EventHandler::Of(this, &GameCtrl::OnLanguageChange));
  }
}

void GameCtrl::OnLanguageChange(engine::Object*, const QZEvent::Event&) { RefreshLevelTips(); }

void GameCtrl::Start() {
  SetGameState(EGameState::Menu);
  Init();
}

// Each check compares a field with the value last reported, so a frame without a direct write does
// nothing here.
void GameCtrl::LateUpdate() {
  NotifyStateIfChanged();
  TellResultIfChanged();
}

void GameCtrl::OnDestroy() {
  // Done while the write listener is still attached, so a win stored on this last try still
  // reaches curMaxLevelId.
  StorePendingProgressAtExit();
  engine::PlayerPrefs::Instance().RemoveWriteListener(prefsListenerId_);
  // Replaces the callbacks that HandProgressToTransfer installed in Awake.
  TransferPanel::SetProgress({});
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
}

void GameCtrl::Init() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(kMusic, true, kMusicVolume);
  InitLevelDatas();
  InitMaxLevel();
  // Last, so that catalogue and progress are ready when the screen shows.
  ShowPanel(startPanel);
}

void GameCtrl::InitLevelDatas() {
  levelDatas.clear();
  // Ids restart with the emptied list, so a catalogue id is the template's position plus one: the
  // third name gets id 3. Records added through AddLevelData are gone after this.
  tempId = 1;
  for (const auto& name : kLevelTemplateNames)
    levelDatas.push_back(GetLevelData(std::string(name)));
}

LevelData GameCtrl::AddLevelData(const std::string& templateName) {
  // The vector may move its records when it grows, which ends pointers handed out by
  // GetLevelData(levelId).
  levelDatas.push_back(GetLevelData(templateName));
  return levelDatas.back();
}

void GameCtrl::HandProgressToTransfer() {
  // The callbacks may outlast the controller. Through this reference they then report level 1,
  // ignore a set and count the template names alone. The same list gives the count between Awake
  // and Start, while levelDatas is still empty.
  engine::Ref<GameCtrl> self(this);
  TransferPanel::Progress progress;
  progress.level = [self] { return self ? self->curMaxLevelId : 1; };
  progress.set = [self](std::int32_t level, bool mayLower) {
    if (self) self->SetMaxLevel(level, mayLower);
  };
  progress.levelCount = [self] {
    return static_cast<int>(
        std::max(self ? self->levelDatas.size() : 0, kLevelTemplateNames.size()));
  };
  TransferPanel::SetProgress(std::move(progress));
}

void GameCtrl::InitMaxLevel() {
  // Read as 64 bits, so a stored number too large for 32 reaches the clamp in ReadableProgress
  // uncut.
  SetCurMaxLevelId(
      ReadableProgress(engine::PlayerPrefs::Instance().GetInt64(KEY_CUR_GAME_LEVEL, 1)));
}

void GameCtrl::SetCurMaxLevelId(std::int32_t levelId) {
  // One successful store can arrive here twice, from the write listener and from
  // StoreProgressAtLeast; this keeps progressChanged to a single notice.
  if (levelId == curMaxLevelId) return;
  curMaxLevelId = levelId;
  progressChanged.Notify(levelId);
}

std::int32_t GameCtrl::ReadableProgress(std::int64_t stored) const {
  // Levels added beside the catalogue (test levels) extend it.
  const auto levels =
      static_cast<std::int64_t>(std::max(levelDatas.size(), kLevelTemplateNames.size()));
  // levels + 1 means every level is won. With 40 levels a stored 0 reads as 1, 41 stays 41 and 99
  // reads as 41.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(stored, 1, levels + 1));
}

void GameCtrl::FollowStoredProgress(const std::string& key, const std::string&) {
  // Read back rather than parsed: a value of another type reads as no progress, as at a restart.
  if (key == KEY_CUR_GAME_LEVEL) InitMaxLevel();
}

LevelData GameCtrl::GetLevelData(const std::string& templateName) {
  LevelData data;
  // Every call uses up an id, even if the caller never puts the record into levelDatas.
  data.id = tempId++;
  data.pName = templateName;
  data.tip = LevelTip(templateName);
  return data;
}

void GameCtrl::RefreshLevelTips() {
  for (LevelData& data : levelDatas) data.tip = LevelTip(data.pName);
}

const LevelData* GameCtrl::GetLevelData(std::int32_t levelId) const {
  for (const LevelData& data : levelDatas) {
    if (data.id == levelId) return &data;
  }
  return nullptr;
}

void GameCtrl::SetMaxLevel(std::int32_t levelId, bool force) {
  if (force) {
    // Only a reset forces progress, and it may lower it.
    pendingMaxLevel_ = 0;
    // With the pending win dropped, no later retry can undo the reset, and the next failed write
    // is announced afresh.
    toldNotSaved_ = false;
    engine::PlayerPrefs::Instance().SetInt(KEY_CUR_GAME_LEVEL, levelId);
    SetCurMaxLevelId(ReadableProgress(levelId));
    return;
  }
  // Winning an old level again normally stops here: with progress 5, a win of level 2 asks for 3.
  // While a write is pending it goes on, so that this win retries the store.
  if (levelId <= curMaxLevelId && pendingMaxLevel_ == 0) return;
  // Taken before the store call, which raises curMaxLevelId and would make the comparison false.
  const bool raised = levelId > curMaxLevelId;
  if (StoreProgressAtLeast(levelId) && raised) UmengSDK::PlayerLevel(levelId);
}

bool GameCtrl::StoreProgressAtLeast(std::int32_t levelId) {
  // A lower request must not displace a higher pending one: with 7 pending, a request for 4 writes
  // 7.
  const std::int32_t wanted = std::max(levelId, pendingMaxLevel_);
  const std::optional<std::int32_t> stored =
      engine::PlayerPrefs::Instance().SetIntAtLeast(KEY_CUR_GAME_LEVEL, wanted);
  if (!stored) {
    pendingMaxLevel_ = wanted;
    engine::Log::Error(
        "GameCtrl: progress to level {} could not be stored; retrying at the next write", wanted);
    TellPlayerProgress("progress_not_saved", !toldNotSaved_);
    toldNotSaved_ = true;
    return false;
  }
  pendingMaxLevel_ = 0;
  // Needs the flag's old value, since good news is due only after a reported failure; so the flag
  // is cleared afterwards.
  TellPlayerProgress("progress_saved", toldNotSaved_);
  toldNotSaved_ = false;
  // The write listener has followed the store already; this covers a store without one.
  SetCurMaxLevelId(std::max(curMaxLevelId, ReadableProgress(*stored)));
  return true;
}

void GameCtrl::RetryPendingProgress() {
  if (pendingMaxLevel_ != 0) StoreProgressAtLeast(pendingMaxLevel_);
}

void GameCtrl::StorePendingProgressAtExit() {
  if (pendingMaxLevel_ == 0) return;
  const std::int32_t wanted = pendingMaxLevel_;
  // Calls the store directly, because StoreProgressAtLeast would open a message box while the
  // controller is being destroyed.
  if (engine::PlayerPrefs::Instance().SetIntAtLeast(KEY_CUR_GAME_LEVEL, wanted)) {
    pendingMaxLevel_ = 0;
    engine::Log::Warning(
        "GameCtrl: at exit, the pending progress to level {} was stored on a last try", wanted);
  } else {
    engine::Log::Error(
        "GameCtrl: at exit, the pending progress to level {} could still not be stored and is lost",
        wanted);
  }
}

void GameCtrl::TellPlayerProgress(const char* key, bool tell) {
  if (!tell) return;
  // Without texts (a bare test scene) the key stands in.
  Dialogs::Get().ShowMessageBox(Localization::Text(key, key), Localization::Text("button_ok", "OK"),
                                {});
}

void GameCtrl::ResetGame() {
  SetMaxLevel(1, true);
  for (const LevelData& data : levelDatas) {
    // Level id 3 clears LEVEL_STAR_3. The literal repeats KEY_LEVEL_STAR, so the two must stay
    // equal.
    engine::PlayerPrefs::Instance().SetInt(fmt::format("LEVEL_STAR_{0}", data.id), 0);
  }
}

void GameCtrl::SetGameState(EGameState state) {
  gameState = state;
  NotifyStateIfChanged();
}

void GameCtrl::NotifyStateIfChanged() {
  if (gameState == reportedState_) return;
  const EGameState from = reportedState_;
  // Recorded before anyone is told, so a listener that calls SetGameState reports its own change
  // and does not repeat this one.
  reportedState_ = gameState;
  // The movers come first, so that listeners of stateChanged find them already switched.
  TellMovers();
  stateChanged.Notify(from, gameState);
}

// A direct write to gameResult is told in that frame's LateUpdate.
void GameCtrl::TellResultIfChanged() {
  if (gameResult == toldResult_) return;
  toldResult_ = gameResult;
  if (UnitAnimation* animation = curUnitAnimation.get()) animation->SetLastResult(gameResult);
}

// At every state change; a mover made later reads the state when it is created.
void GameCtrl::TellMovers() {
  const bool inGame = IsPlaying();
  for (BaseMovement* mover :
       engine::SceneManager::Current().FindObjectsOfType<BaseMovement>(true)) {
    mover->SetInGame(inGame);
  }
}

// Everything that can refuse the load is checked first. Then the old attempt and level end, the
// new instance is made, the unit is placed on it, the callback opens the screen, and levelLoaded
// is sent last.
void GameCtrl::LoadLevel(std::int32_t levelId, LoadLevelCallBack callBack) {
  const LevelData* found = GetLevelData(levelId);
  if (!found) {
    engine::Log::Error("GameCtrl: LoadLevel: level id {} is not in the catalogue", levelId);
    return;
  }
  // A copy, because the release hooks and the callback run other code that may change the
  // catalogue and leave `found` dangling, while the name is still needed at the end.
  const LevelData data = *found;
  const std::string path = kLevelFolder + data.pName;
  // Refuse before anything is released, so a bad level leaves the current one playing.
  auto level = engine::Resources::Load<engine::Template>(path);
  if (!level) {
    engine::Log::Error("GameCtrl: LoadLevel: level {}: the template '{}' could not be loaded",
                       levelId, path);
    return;
  }
  if (!level->prototype().GetComponent<GameLevel>()) {
    engine::Log::Error(
        "GameCtrl: LoadLevel: level {}: the template '{}' has no GameLevel on its root", levelId,
        path);
    return;
  }

  RetryPendingProgress();
  gameResult = false;
  wonBySkip_ = false;
  // Has to precede the new level's activation, or a result decided while it starts up would be
  // wiped.
  OpenAttempt();
  ReleaseCurLevel();
  engine::Log::Info("---------------- {}", data.pName);
  engine::GameObject* instance = level->Instantiate(nullptr);
  instance->transform()->SetLocalPosition(glm::vec3(0.f));
  levelInstance_.Reset(instance);
  curGameLevel.Reset(instance->GetComponent<GameLevel>());
  // Both references are set by now, so scripts that run on activation find the new curGameLevel.
  instance->SetActive(true);

  PlaceUnitAtStart();
  // After a won attempt this tells the animation of the cleared result now, without waiting for
  // LateUpdate.
  TellResultIfChanged();
  curLevelId = levelId;
  if (TipPanel* tip = tipPanel.get()) tip->isGetTip = false;

  if (callBack) {
    callBack();
    if (PlayPanel* play = playPanel.get()) {
      // Asked anew after the callback, which may have released the level. Without one the buttons
      // get null and the camera stands upright.
      const PlayControls controls = curGameLevel ? curGameLevel->Controls() : PlayControls{};
      play->UpdateCtrlButton(curGameLevel ? &controls : nullptr);
    }
    ApplyCameraRoll(curGameLevel ? static_cast<float>(curGameLevel->cameraRotZ) : 0.f);
  }
  if (SDKManagerV2* hub = SDKManagerV2::Instance()) {
    hub->LoadInterAd();
    hub->LoadRewardVideo();
  }
  UmengSDK::StartLevel(std::to_string(levelId));
  levelLoaded.Notify(levelId, data.pName);
}

void GameCtrl::LoadLevelAndPlay(std::int32_t levelId) { LoadLevelAndPlayThen(levelId, {}); }

void GameCtrl::LoadLevelAndPlayThen(std::int32_t levelId, LoadLevelCallBack afterPlay) {
  engine::Ref<GameCtrl> self(this);
  // afterPlay runs with the play screen shown and the state at Game. If LoadLevel refuses the
  // level, neither step happens.
  LoadLevel(levelId, [self, afterPlay = std::move(afterPlay)] {
    if (GameCtrl* ctrl = self.get()) ctrl->ShowPlayPanel();
    if (afterPlay) afterPlay();
  });
}

UnitMovement* GameCtrl::CurUnit() const { return curUnit.get(); }

// Brings back the unit that ReleaseCurLevel switched off. curGameLevel must be set before, since
// it gives the start position; without a level the unit goes to the origin. The visual returns to
// its local zero because a win hop may have been cut short.
void GameCtrl::PlaceUnitAtStart() {
  UnitMovement* unit = curUnit.get();
  if (!unit) return;
  unit->gameObject()->SetActive(true);
  unit->transform()->SetLocalScale(glm::vec3(1.f));
  unit->transform()->SetPosition(curGameLevel ? curGameLevel->GetStartPos() : glm::vec3(0.f));
  // A level may have switched the mover or the animation off (EventSetUnitControl).
  unit->set_enabled(true);
  if (UnitAnimation* visual = curUnitAnimation.get()) {
    visual->transform()->SetLocalPosition(glm::vec3(0.f));
    visual->set_enabled(true);
  }
  unit->canControl = true;
}

void GameCtrl::ResetCurLevel() {
  ShowPanel(playPanel);
  // The empty lambda still counts as a callback, so the control buttons and the camera roll are
  // renewed; passing {} would skip both.
  LoadLevel(curLevelId, [] {});
  // LoadLevel itself leaves the state alone. If it stayed at GameOver, DecideAttempt would refuse
  // every claim in the new attempt.
  SetGameState(EGameState::Game);
}

void GameCtrl::ReleaseCurLevel() {
  // A result screen still due belongs to the attempt that ends here, and so does the
  // win hop of the unit's visual.
  if (engine::Scheduler* scheduler = engine::Scheduler::Current())
    scheduler->CancelInvoke(this, "ShowResultPanel");
  if (UnitAnimation* visual = curUnitAnimation.get())
    engine::Tweens::KillTweensOf(visual->transform());
  if (UnitMovement* unit = curUnit.get()) {
    unit->gameObject()->SetActive(false);
    // Detached before the level is destroyed, or a unit parented to a level object would go with
    // it.
    unit->transform()->SetParent(nullptr, true);
  }
  // The camera outlives the level: its turn ends here.
  ApplyCameraRoll(0.f);
  engine::GameObject* instance = levelInstance_.get();
  // Covers a level that was put into curGameLevel without LoadLevel.
  if (!instance && curGameLevel) instance = curGameLevel->gameObject();
  // With no level, unit and camera have still been reset, but levelReleased is not sent.
  if (!instance) return;
  // Out of play at once; the object itself goes at the end of the frame.
  instance->SetActive(false);
  engine::SceneManager::Current().Destroy(instance);
  // Cleared before the notice, so its listeners no longer see a current level.
  levelInstance_.Reset();
  curGameLevel.Reset();
  levelReleased.Notify();
}

void GameCtrl::OpenAttempt() {
  decidedResult_.reset();
  resultReported_ = false;
  resultScreenShown_ = false;
}

bool GameCtrl::DecideAttempt(bool result) {
  // The state check covers a script that set GameOver without claiming a result here.
  if (decidedResult_ || gameState == EGameState::GameOver) return false;
  decidedResult_ = result;
  return true;
}

// A timer firing behind the failure screen must not turn the loss into a win.
bool GameCtrl::AcceptResult(bool result) {
  // After DecideAttempt(true), GameOver(false) is dropped and GameOver(true) passes once;
  // resultReported_ stops a second one.
  if (resultReported_ || (decidedResult_ && *decidedResult_ != result)) return false;
  decidedResult_ = result;
  resultReported_ = true;
  return true;
}

void GameCtrl::GameOver(bool result, bool delayShowResultPanel) {
  if (!AcceptResult(result)) return;
  gameResult = result;
  // Before Success or Failed, so the animation knows the outcome when the unit reacts to it.
  TellResultIfChanged();
  // Stored now: a quit, crash or replay before the result screen must not lose it.
  if (result && curLevelId > 0) SetMaxLevel(curLevelId + 1, false);
  gameOverCalled.Notify(result);
  if (UnitMovement* unit = curUnit.get()) {
    if (result) {
      unit->Success();
    } else {
      unit->Failed();
    }
  }
  if (!delayShowResultPanel) {
    ShowResultPanel();
    return;
  }
  engine::Scheduler* scheduler = engine::Scheduler::Current();
  // No timer can fire without a scheduler, so the result opens now instead of never.
  if (!scheduler) {
    ShowResultPanel();
    return;
  }
  engine::Ref<GameCtrl> self(this);
  // ReleaseCurLevel cancels the timer by this owner and name; both places must use the same
  // string.
  scheduler->Invoke(this, "ShowResultPanel", resultAnimationTime, [self] {
    if (GameCtrl* ctrl = self.get()) ctrl->ShowResultPanel();
  });
}

void GameCtrl::SkipLevel() {
  if (AttemptDecided()) return;
  // Set before GameOver, which opens the result screen within the call, so that anything run from
  // there already sees WonBySkip. The check above keeps a late skip from marking an attempt
  // decided otherwise.
  wonBySkip_ = true;
  GameOver(true, false);
}

void GameCtrl::ShowStartPanel() {
  ShowPanel(startPanel);
  HidePanel(levelPanel);
  HidePanel(resultPanel);
  HidePanel(playPanel);
  // The level is not released here; leaving the Game state is what tells the movers that play has
  // stopped.
  SetGameState(EGameState::Menu);
  ApplyCameraRoll(0.f);
}

void GameCtrl::ShowLevelPanel() {
  ShowPanel(levelPanel);
  HidePanel(startPanel);
  HidePanel(resultPanel);
  HidePanel(playPanel);
  SetGameState(EGameState::Menu);
}

void GameCtrl::ShowPlayPanel() {
  ShowPanel(playPanel);
  HidePanel(startPanel);
  HidePanel(levelPanel);
  HidePanel(resultPanel);
  SetGameState(EGameState::Game);
}

void GameCtrl::ShowResultPanel() {
  if (resultScreenShown_) return;
  // Stays false when no result was decided, so a call through the registered method does not use
  // up the attempt's one result screen.
  resultScreenShown_ = AttemptDecided();
  if (ResultPanel* result = resultPanel.get()) result->ShowResult(gameResult);
  HidePanel(levelPanel);
  // Nothing of the attempt stays above its result.
  HidePanelIfShown(tipPanel);
  HidePanelIfShown(pausePanel);
  HidePanelIfShown(infoPanel);
  SetGameState(EGameState::Menu);
  ApplyCameraRoll(0.f);

  // The guard at the top lets a decided attempt count only once.
  CountResultForInterstitial();
}

// The interstitial waits for the player to leave the result: it never covers the
// outcome and the trick line.
void GameCtrl::CountResultForInterstitial() {
  // The flag is only ever raised here, so a due interstitial stays due over further results until
  // ShowDueInterstitial takes it.
  if (InterstitialPacing::CountResult(curLevelId, adShowCountDown)) interstitialDue_ = true;
  engine::Log::Info("ad show cd : {}", adShowCountDown);
}

void GameCtrl::ShowDueInterstitial() {
  if (!interstitialDue_) return;
  // Cleared first, so each due interstitial is requested at most once; without a hub it is
  // dropped.
  interstitialDue_ = false;
  if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->ShowInterAd();
  engine::Log::Info("ad show ");
}

void GameCtrl::ShowInfoPanel() { ShowPanel(infoPanel); }

void GameCtrl::ShowTipPanel(const std::string& tip) {
  if (TipPanel* panel = tipPanel.get()) panel->Show(tip);
}

void GameCtrl::ShowUIBG(bool show, EUIAnimationState state, glm::vec3 maTongPos) {
  // The follow camera would pull the view away from the fixed position set next. It goes off even
  // when `show` is false, and nothing here switches it on again.
  if (engine::Behaviour* follow = cvc.get()) follow->set_enabled(false);
  if (engine::Camera* camera = SceneCamera())
    camera->transform()->SetPosition(glm::vec3(0.f, 0.f, -10.f));
  if (engine::GameObject* backdrop = uiBG.get()) backdrop->SetActive(show);
  if (UIAnimation* character = uiAnimation.get()) character->animationState = state;
  if (engine::Transform* prop = maTong.get()) prop->SetPosition(maTongPos);
}

void GameCtrl::ApplyCameraRoll(float degrees) {
  engine::Camera* camera = SceneCamera();
  if (!camera) return;
  // A level's camera turn still running (EventRotateCamera) would tip the new view.
  engine::Tweens::KillTweensOf(camera->transform());
  // Sets the rotation outright, so repeated calls do not add up: 90 is a quarter turn about z, 0
  // is upright.
  camera->transform()->SetRotation(
      glm::angleAxis(degrees * kDegreesToRadians, glm::vec3(0.f, 0.f, 1.f)));
}

void GameCtrl::RegisterType(engine::TypeRegistry& registry) {
  // Fields and methods are reached by these strings, so a renamed member should keep its string.
  // "LoadLevel" leads to LoadLevelAndPlay, which needs only an id and no callback.
  registry.Register<GameCtrl, engine::Behaviour>("GameCtrl")
      .Field("tempId", &GameCtrl::tempId)
      .Field("cvc", &GameCtrl::cvc)
      .Field("cc", &GameCtrl::cc)
      .Field("gameState", &GameCtrl::gameState)
      .Field("curGameLevel", &GameCtrl::curGameLevel)
      .Field("curMaxLevelId", &GameCtrl::curMaxLevelId)
      .Field("uiBG", &GameCtrl::uiBG)
      .Field("uiAnimation", &GameCtrl::uiAnimation)
      .Field("maTong", &GameCtrl::maTong)
      .Field("adShowCountDown", &GameCtrl::adShowCountDown)
      .Field("curLevelId", &GameCtrl::curLevelId)
      .Field("gameResult", &GameCtrl::gameResult)
      .Field("resultAnimationTime", &GameCtrl::resultAnimationTime)
      .Field("curUnit", &GameCtrl::curUnit)
      .Field("curUnitAnimation", &GameCtrl::curUnitAnimation)
      .Field("startPanel", &GameCtrl::startPanel)
      .Field("levelPanel", &GameCtrl::levelPanel)
      .Field("playPanel", &GameCtrl::playPanel)
      .Field("resultPanel", &GameCtrl::resultPanel)
      .Field("pausePanel", &GameCtrl::pausePanel)
      .Field("infoPanel", &GameCtrl::infoPanel)
      .Field("tipPanel", &GameCtrl::tipPanel)
      .Method("LoadLevel", &GameCtrl::LoadLevelAndPlay)
      .Method("ResetCurLevel", &GameCtrl::ResetCurLevel)
      .Method("ReleaseCurLevel", &GameCtrl::ReleaseCurLevel)
      .Method("SkipLevel", &GameCtrl::SkipLevel)
      .Method("ShowStartPanel", &GameCtrl::ShowStartPanel)
      .Method("ShowLevelPanel", &GameCtrl::ShowLevelPanel)
      .Method("ShowPlayPanel", &GameCtrl::ShowPlayPanel)
      .Method("ShowResultPanel", &GameCtrl::ShowResultPanel)
      .Method("ShowInfoPanel", &GameCtrl::ShowInfoPanel)
      .Method("ShowTipPanel", &GameCtrl::ShowTipPanel)
      .Method("InitLevelDatas", &GameCtrl::InitLevelDatas)
      .Method("InitMaxLevel", &GameCtrl::InitMaxLevel)
      .Method("Init", &GameCtrl::Init)
      .Method("ResetGame", &GameCtrl::ResetGame);
}
