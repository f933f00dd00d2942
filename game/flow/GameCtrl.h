#pragma once
// The one game controller of the game scene: level catalogue, loading and releasing
// level templates, the game state, screen switching, progress in the preference store
// and the interstitial rhythm. Reached through GameCtrl::Instance(); the screens reach
// it only as their GameFlow.
//
// State changes: write gameState through SetGameState so that listeners hear it at
// once; a direct write to the field is noticed at the latest in the same frame's
// LateUpdate and reported then.
//
// Progress: a win is stored the moment GameOver decides it, and the stored value only
// ever rises (another running copy of the game cannot lower it). A write that fails is
// logged and retried at the next write or level load; curMaxLevelId is never ahead of
// what the store holds. The player is told in a message box when a win could not be
// stored ("progress_not_saved", once until it is) and when it finally is
// ("progress_saved"); at the controller's end a pending win gets a last try, logged. A stored value
// below 1 reads as 1, one above the catalogue as the finished game. Writes of the progress key from
// elsewhere (the driver's "prefs set") are followed at once.
//
// Loading, restarting or releasing a level cancels the pending result screen of the
// attempt before it, and undoes what the level did to the long-lived objects: the
// camera's turn ends (upright on release, the template's roll on a load) and the
// unit's mover and animation are switched on again.
//
// An attempt (from one level load to the next) is decided once: the first result
// counts, GameOver reports it once, and every later result, skip or GameOver of the
// attempt is dropped, whatever the state is by then. The result screen of a decided
// attempt opens once.
//
// LoadLevel with an id outside the catalogue, a missing template or a template without
// a GameLevel on its root logs an error naming the id or template and changes nothing.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelData.h"
#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/platform/ListenerList.h"
#include "game/character/PlayState.h"
#include "game/flow/EGameState.h"
#include "game/flow/GameLevel.h"
#include "game/flow/InterstitialPacing.h"
#include "game/screens/EUIAnimationState.h"
#include "game/screens/GameFlow.h"
#include "game/screens/LoadLevelCallBack.h"

namespace engine {
class Object;
class TypeRegistry;
}  // namespace engine

namespace QZEvent {
class Event;
}  // namespace QZEvent

class UnitMovement;
class UnitAnimation;
class UIAnimation;
class StartPanel;
class LevelPanel;
class PlayPanel;
class ResultPanel;
class PausePanel;
class InfoPanel;
class TipPanel;

class GameCtrl : public Singleton<GameCtrl>, public PlayState, public GameFlow {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* KEY_CUR_GAME_LEVEL = "CurGameLevel";  // int; 1 when absent
  static constexpr const char* KEY_LEVEL_STAR = "LEVEL_STAR_{0}";    // int per level id

  // Fields, editor-set ones from the game scene.
  std::int32_t tempId = 1;             // the id the next catalogue record takes
  engine::Ref<engine::Behaviour> cvc;  // the follow camera; switched off by ShowUIBG
  engine::Ref<engine::Behaviour> cc;   // its confiner; unused
  EGameState gameState = EGameState::None;
  engine::Ref<GameLevel> curGameLevel;
  std::int32_t curMaxLevelId = 1;
  engine::Ref<engine::GameObject> uiBG;   // the backdrop behind the menu screens
  engine::Ref<UIAnimation> uiAnimation;   // its menu character
  engine::Ref<engine::Transform> maTong;  // a backdrop prop each screen places (ShowUIBG)
  // Results still to pass before an interstitial is due (InterstitialPacing).
  std::int32_t adShowCountDown = InterstitialPacing::kResultsBetween;
  std::int32_t curLevelId = 0;
  bool gameResult = false;
  float resultAnimationTime = 1.f;  // seconds between a scripted game over and the result screen
  std::vector<LevelData> levelDatas;
  engine::Ref<UnitMovement> curUnit;
  engine::Ref<UnitAnimation> curUnitAnimation;
  engine::Ref<StartPanel> startPanel;
  engine::Ref<LevelPanel> levelPanel;
  engine::Ref<PlayPanel> playPanel;
  engine::Ref<ResultPanel> resultPanel;
  engine::Ref<PausePanel> pausePanel;
  engine::Ref<InfoPanel> infoPanel;
  engine::Ref<TipPanel> tipPanel;

  std::int32_t CurMaxLevelId() const override { return curMaxLevelId; }
  std::int32_t CurLevelId() const override { return curLevelId; }
  bool GameResult() const { return gameResult; }

  // PlayState: what the character reads of the flow.
  bool IsPlaying() const override { return gameState == EGameState::Game; }
  bool IsContrary() const override { return curGameLevel && curGameLevel->isContrary; }
  bool LastAttemptWon() const override { return gameResult; }
  const std::vector<LevelData>& LevelDatas() const override { return levelDatas; }
  UnitMovement* CurUnit() const override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void LoadLevel(std::int32_t levelId, LoadLevelCallBack callBack) override;
  // LoadLevel with the play screen as callback, as the level select does (also for hooks).
  void LoadLevelAndPlay(std::int32_t levelId) override;
  void LoadLevelAndPlayThen(std::int32_t levelId, LoadLevelCallBack afterPlay) override;
  void ResetCurLevel() override;
  void ReleaseCurLevel() override;
  void GameOver(bool result, bool delayShowResultPanel);
  // Claims the result of the current attempt before GameOver reports it (the win hop
  // of EventResult runs in between); false when the attempt is decided already.
  bool DecideAttempt(bool result);
  bool AttemptDecided() const { return decidedResult_.has_value(); }
  // The hint's skip: the level counts as won, with the result screen at once.
  void SkipLevel() override;
  // The current attempt was won through SkipLevel (until the next level load).
  bool WonBySkip() const override { return wonBySkip_; }
  // A won progress that the store refused so far (it is retried).
  bool ProgressPending() const { return pendingMaxLevel_ != 0; }

  void ShowStartPanel() override;
  void ShowLevelPanel() override;
  void ShowPlayPanel() override;
  void ShowResultPanel();
  void ShowDueInterstitial() override;
  bool InterstitialDue() const { return interstitialDue_; }
  void ShowInfoPanel();
  void ShowTipPanel(const std::string& tip);
  void ShowUIBG(bool show, EUIAnimationState state, glm::vec3 maTongPos) override;

  void SetMaxLevel(std::int32_t levelId, bool force) override;
  // A stored progress value as the game reads it: within 1 .. finished game.
  std::int32_t ReadableProgress(std::int64_t stored) const;
  // The record with that id, or null. The pointer lives until the catalogue is rebuilt.
  const LevelData* GetLevelData(std::int32_t levelId) const override;
  // A new record for a template name, taking the next id.
  LevelData GetLevelData(const std::string& templateName);

  // Appends a record for a template outside the catalogue (test levels) with the
  // next id; returns a copy of it.
  LevelData AddLevelData(const std::string& templateName);

  // Every record's hint again in the current language (at each "language_change").
  void RefreshLevelTips();

  // The catalogue built again from the level list (ids from 1).
  void InitLevelDatas();
  // curMaxLevelId read back from the store.
  void InitMaxLevel();
  // Music, catalogue, progress and the start screen (at Start).
  void Init();
  // Progress back to level 1 and every level's stars to 0.
  void ResetGame();

  void SetGameState(EGameState state);

  // Run-time observers (the headless driver, tests). Ids for Remove on each list.
  engine::ListenerList<EGameState, EGameState> stateChanged;           // from, to
  engine::ListenerList<std::int32_t, const std::string&> levelLoaded;  // id, template name
  engine::ListenerList<> levelReleased;
  engine::ListenerList<bool> gameOverCalled;           // result; at the GameOver call
  engine::ListenerList<std::int32_t> progressChanged;  // the new curMaxLevelId

 private:
  void NotifyStateIfChanged();
  void OnLanguageChange(engine::Object* sender, const QZEvent::Event& event);
  // Movers and the unit's animation do not ask the controller: it tells them.
  void TellMovers();
  void TellResultIfChanged();
  void CountResultForInterstitial();
  bool interstitialDue_ = false;
  bool toldResult_ = false;
  bool wonBySkip_ = false;
  // The current attempt: its decided result, whether GameOver reported it, whether
  // its result screen opened.
  std::optional<bool> decidedResult_;
  bool resultReported_ = false;
  bool resultScreenShown_ = false;
  void OpenAttempt();
  bool AcceptResult(bool result);
  void SetCurMaxLevelId(std::int32_t levelId);
  // The transfer screen reads and sets the progress through the controller.
  void HandProgressToTransfer();
  void ApplyCameraRoll(float degrees);
  void PlaceUnitAtStart();
  // Stores max(levelId, a pending failed write); true when it is on file.
  bool StoreProgressAtLeast(std::int32_t levelId);
  void RetryPendingProgress();
  void StorePendingProgressAtExit();
  // A message box with the text of `key` when `tell`.
  void TellPlayerProgress(const char* key, bool tell);
  void FollowStoredProgress(const std::string& key, const std::string& value);

  EGameState reportedState_ = EGameState::None;
  engine::Ref<engine::GameObject> levelInstance_;
  std::int32_t pendingMaxLevel_ = 0;  // a progress write that failed; 0 when none
  bool toldNotSaved_ = false;         // the player was told of a failed write not yet made good
  int prefsListenerId_ = 0;
};
