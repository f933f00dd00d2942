// The game controller: progress, the catalogue, level loading and release, results,
// the interstitial countdown, camera roll, and refused loads.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/Localization.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"
#include "support/ScratchDir.h"
#include "tests/game/flow/FlowWorld.h"
#include "ui/Dialogs.h"

namespace flowtest {
namespace {

// Gives each test its own FlowWorld, whose controller and screens have already run one frame. The
// reference ctrl is taken from world, so world has to be declared first.
class GameCtrlTest : public ::testing::Test {
 protected:
  FlowWorld world;
  GameCtrl& ctrl = *world.ctrl;
};

TEST_F(GameCtrlTest, StartsInMenuWithTheFullCatalogueAndFirstRunProgress) {
  EXPECT_EQ(ctrl.gameState, EGameState::Menu);
  ASSERT_EQ(ctrl.LevelDatas().size(), 55u);
  // Level ids count from 1, so 1 to 55 are valid, and the ids on either side, 0 and 56, give null.
  EXPECT_EQ(ctrl.GetLevelData(1)->pName, "L_Guide");
  EXPECT_EQ(ctrl.GetLevelData(3)->pName, "L_Clock");
  EXPECT_EQ(ctrl.GetLevelData(55)->pName, "L_AlphaPath2");
  EXPECT_EQ(ctrl.GetLevelData(56), nullptr);
  const std::int32_t beforeFirst = 0;
  EXPECT_EQ(ctrl.GetLevelData(beforeFirst), nullptr);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1) << "no stored progress reads as level 1";
}

TEST_F(GameCtrlTest, ReadsStoredProgress) {
  engine::PlayerPrefs::Instance().SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, 12);
  ctrl.InitMaxLevel();
  EXPECT_EQ(ctrl.CurMaxLevelId(), 12);
}

TEST_F(GameCtrlTest, SetMaxLevelRaisesOnlyUnlessForced) {
  ctrl.SetMaxLevel(5, true);
  const int reports = UmengSDK::playerLevelReports;
  // Without force a lower id is ignored: 3 against 5 leaves both the controller and the store at
  // 5.
  ctrl.SetMaxLevel(3, false);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 5);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("CurGameLevel"), 5);
  EXPECT_EQ(UmengSDK::playerLevelReports, reports) << "a lower id reports nothing";

  ctrl.SetMaxLevel(3, true);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 3);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("CurGameLevel"), 3);
  EXPECT_EQ(UmengSDK::playerLevelReports, reports) << "a forced write reports nothing";
}

TEST_F(GameCtrlTest, FinishingTheLastLevelStores56AndReportsIt) {
  ctrl.SetMaxLevel(55, true);
  const int reports = UmengSDK::playerLevelReports;
  // 56 is one past the last level and means that the game is finished, so the progress must not be
  // capped at the catalogue size of 55.
  ctrl.SetMaxLevel(56, false);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("CurGameLevel"), 56);
  EXPECT_EQ(UmengSDK::playerLevelReports, reports + 1);
  EXPECT_EQ(UmengSDK::lastPlayerLevel, 56);
}

// Each result lowers the countdown by one, and a result that finds it at 0 makes an interstitial
// due and sets it back to 2. From a start of 2, the first two results leave 1 and 0, and the third
// is due and leaves 2.
TEST_F(GameCtrlTest, InterstitialCountdownOverTheFirstSixResults) {
  struct Row {
    int level;
    bool due;
    int countAfter;
  };
  // The first is due at the third result of the run, then every third; a result
  // screen itself never shows one: leaving it does, once.
  const Row rows[] = {{1, false, 1}, {2, false, 0}, {3, true, 2},
                      {4, false, 1}, {5, false, 0}, {6, true, 2}};
  SDKManagerV2* hub = SDKManagerV2::Instance();
  ASSERT_NE(hub, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE("result of level " + std::to_string(row.level));
    const int showsBefore = hub->interAdShows;
    LogLines log;
    // The id is written directly and no level is loaded, so each row exercises the countdown
    // alone.
    ctrl.curLevelId = row.level;
    ctrl.ShowResultPanel();
    EXPECT_EQ(hub->interAdShows, showsBefore) << "nothing covers the result screen";
    EXPECT_EQ(ctrl.InterstitialDue(), row.due);
    EXPECT_EQ(ctrl.adShowCountDown, row.countAfter);
    EXPECT_EQ(log.Count("ad show cd : " + std::to_string(row.countAfter)), 1);
    ctrl.ShowDueInterstitial();
    // The second call must find nothing due, because the first one has used it up.
    ctrl.ShowDueInterstitial();
    EXPECT_EQ(hub->interAdShows - showsBefore, row.due ? 1 : 0);
    // This relies on Count matching whole lines: the "ad show cd : " line of each row also begins
    // with "ad show " but must not be counted.
    EXPECT_EQ(log.Count("ad show "), row.due ? 1 : 0);
    EXPECT_FALSE(ctrl.InterstitialDue());
  }
}

TEST_F(GameCtrlTest, ADueInterstitialAtLevelOneWaitsForTheNextResult) {
  ctrl.adShowCountDown = 0;
  ctrl.curLevelId = 1;
  // Level 1 holds the interstitial back without spending the countdown. Had it gone back to 2
  // here, the result of level 2 would leave 1 and nothing would be due.
  ctrl.ShowResultPanel();
  EXPECT_FALSE(ctrl.InterstitialDue());
  ctrl.curLevelId = 2;
  ctrl.ShowResultPanel();
  EXPECT_TRUE(ctrl.InterstitialDue());
}

TEST_F(GameCtrlTest, LoadPlacesTheUnitAndSwitchesInThePlayScreen) {
  // Spoils what a load has to reset: control off, the unit mirrored, its visual shifted and a win
  // left over from before.
  world.unit->canControl = false;
  world.unit->transform()->SetLocalScale({-1.f, 1.f, 1.f});
  world.visual->transform()->SetLocalPosition({0.3f, 0.2f, 0.f});
  ctrl.gameResult = true;
  LogLines log;
  world.Load(1);

  ASSERT_NE(ctrl.curGameLevel.get(), nullptr);
  EXPECT_EQ(ctrl.CurLevelId(), 1);
  EXPECT_FALSE(ctrl.GameResult());
  EXPECT_EQ(ctrl.gameState, EGameState::Game);
  EXPECT_TRUE(world.unit->gameObject()->activeSelf());
  EXPECT_TRUE(world.unit->canControl);
  // The position of the "Start" child in the L_Guide template, which its GameLevel names in
  // posTsf.
  EXPECT_EQ(world.unit->transform()->position(), glm::vec3(2.f, 3.f, 0.f));
  EXPECT_EQ(world.unit->transform()->localScale(), glm::vec3(1.f));
  EXPECT_EQ(world.visual->transform()->localPosition(), glm::vec3(0.f));
  EXPECT_TRUE(ctrl.playPanel->IsShow());
  EXPECT_EQ(log.Count("---------------- L_Guide"), 1);
  EXPECT_EQ(UmengSDK::lastStartLevel, "1");
}

TEST_F(GameCtrlTest, LoadWithoutCallbackLeavesScreensAndCameraAlone) {
  // L_Paper asks for a roll of 180 degrees, so a camera still at 0 shows that the roll was
  // skipped, not that the level had none.
  ctrl.LoadLevel(2, nullptr);
  ASSERT_NE(ctrl.curGameLevel.get(), nullptr);
  EXPECT_FALSE(ctrl.playPanel->IsShow());
  EXPECT_EQ(ctrl.gameState, EGameState::Menu);
  EXPECT_NEAR(world.CameraRollDegrees(), 0.f, 1e-3f) << "the roll comes only with a callback";
}

TEST_F(GameCtrlTest, RestartLocksTheHintAgain) {
  world.Load(1);
  ctrl.tipPanel->isGetTip = true;
  ctrl.ResetCurLevel();
  EXPECT_FALSE(ctrl.tipPanel->isGetTip);
  EXPECT_EQ(ctrl.CurLevelId(), 1);
  EXPECT_EQ(ctrl.gameState, EGameState::Game);
}

TEST_F(GameCtrlTest, NextLoadDestroysTheOldLevelAndDetachesAParentedUnit) {
  world.Load(2);
  engine::GameObject* oldLevel = ctrl.curGameLevel->gameObject();
  // The handle turns null once the object is destroyed, which the raw pointer cannot tell.
  engine::Ref<engine::GameObject> oldHandle(oldLevel);
  engine::Transform* platform = oldLevel->transform()->Find("Platform");
  ASSERT_NE(platform, nullptr);
  // A child is destroyed together with its parent, so the unit would go with the old level if the
  // load did not detach it first.
  world.unit->transform()->SetParent(platform, true);

  world.Load(3);
  EXPECT_EQ(world.unit->transform()->parent(), nullptr);
  EXPECT_TRUE(world.unit->gameObject()->activeSelf());
  // The old level is switched off at once but destroyed only during the next frame, so the raw
  // pointer may still be read here.
  EXPECT_FALSE(oldLevel->activeSelf()) << "the old level is out of play before the new one is made";
  EXPECT_NE(ctrl.curGameLevel->gameObject(), oldLevel);
  // Destruction is carried out in this frame; from here on only the handle may be asked about the
  // old level.
  world.Frames(1);
  EXPECT_EQ(oldHandle.get(), nullptr);
  ASSERT_NE(world.unit, nullptr);
  EXPECT_TRUE(world.unit->gameObject()->activeInHierarchy()) << "the unit survives the old level";
}

TEST_F(GameCtrlTest, ReleaseHidesTheUnitAndDropsTheLevel) {
  world.Load(1);
  int released = 0;
  ctrl.levelReleased.Add([&] { ++released; });
  ctrl.ReleaseCurLevel();
  EXPECT_EQ(ctrl.curGameLevel.get(), nullptr);
  EXPECT_FALSE(world.unit->gameObject()->activeSelf());
  EXPECT_EQ(released, 1);
  // A release without a level must stay silent, so that listeners hear one signal for each level
  // released.
  ctrl.ReleaseCurLevel();
  EXPECT_EQ(released, 1) << "nothing left to release";
}

TEST_F(GameCtrlTest, ScriptedResultWaitsTheResultDelay) {
  world.Load(1);
  ctrl.resultAnimationTime = 1.f;
  ctrl.GameOver(false, true);
  EXPECT_FALSE(ctrl.resultPanel->IsShow());
  world.Frames(29);
  EXPECT_FALSE(ctrl.resultPanel->IsShow()) << "0.97 s after the game over";
  // 31 frames of 1/30 s make about 1.03 s, just past the delay of 1 s.
  world.Frames(2);
  EXPECT_TRUE(ctrl.resultPanel->IsShow());
  EXPECT_FALSE(ctrl.resultPanel->lastResult);
  EXPECT_EQ(ctrl.gameState, EGameState::Menu);
}

TEST_F(GameCtrlTest, UndelayedResultShowsAtOnce) {
  world.Load(1);
  // The second argument chooses the delay: true waits for resultAnimationTime, false opens the
  // result screen within the call, so no frame has to run before the checks.
  ctrl.GameOver(true, false);
  EXPECT_TRUE(ctrl.resultPanel->IsShow());
  EXPECT_TRUE(ctrl.resultPanel->lastResult);
  EXPECT_TRUE(ctrl.GameResult());
  EXPECT_EQ(ctrl.CurMaxLevelId(), 2) << "a win unlocks the next level";
}

TEST_F(GameCtrlTest, CameraRollOfTheLevelIsResetByStartAndResultScreens) {
  world.Load(2);
  EXPECT_NEAR(world.CameraRollDegrees(), 180.f, 1e-3f);
  ctrl.ShowStartPanel();
  EXPECT_NEAR(world.CameraRollDegrees(), 0.f, 1e-3f);
  EXPECT_EQ(ctrl.gameState, EGameState::Menu);

  world.Load(2);
  // The undelayed result screen opens within this call, so the roll can be read straight away.
  ctrl.GameOver(false, false);
  EXPECT_NEAR(world.CameraRollDegrees(), 0.f, 1e-3f);
}

TEST_F(GameCtrlTest, StateChangesReachListenersWhetherSetOrWrittenDirectly) {
  std::vector<std::pair<EGameState, EGameState>> heard;
  ctrl.stateChanged.Add([&](EGameState from, EGameState to) { heard.emplace_back(from, to); });
  ctrl.ShowPlayPanel();
  ctrl.ShowPlayPanel();
  ASSERT_EQ(heard.size(), 1u) << "no line for a state set again";
  EXPECT_EQ(heard[0], std::make_pair(EGameState::Menu, EGameState::Game));
  // This write bypasses SetGameState, so the controller needs a frame to notice the change and
  // tell its listeners.
  ctrl.gameState = EGameState::GameOver;  // as a level script might
  world.Frames(1);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], std::make_pair(EGameState::Game, EGameState::GameOver));
}

// Refused loads: the error names the id or template, and the level being played,
// the unit, the state and the screens stay as they were.
TEST_F(GameCtrlTest, RefusedLoadsKeepTheCurrentLevel) {
  struct Row {
    int id;
    std::vector<std::string> errorParts;
  };
  // The rows fail at different stages: 0 and 56 lie just outside the catalogue, 4 has an entry but
  // no template, and 5 has a template without a GameLevel on its root.
  const Row rows[] = {
      {0, {"level id 0", "not in the catalogue"}},
      {56, {"level id 56", "not in the catalogue"}},
      {4, {"Level/L_First", "could not be loaded"}},
      {5, {"Level/L_Run", "no GameLevel"}},
  };
  world.Load(1);
  // An accepted load locks the hint again, so a hint that stays unlocked shows that the refusal
  // came before anything was reset.
  ctrl.tipPanel->isGetTip = true;
  GameLevel* playing = ctrl.curGameLevel.get();
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.id));
    LogLines log;
    world.Load(row.id);
    EXPECT_EQ(log.Errors(row.errorParts), 1);
    EXPECT_EQ(ctrl.curGameLevel.get(), playing);
    EXPECT_TRUE(playing->gameObject()->activeSelf());
    EXPECT_EQ(ctrl.CurLevelId(), 1);
    EXPECT_EQ(ctrl.gameState, EGameState::Game);
    EXPECT_TRUE(world.unit->gameObject()->activeSelf());
    EXPECT_TRUE(ctrl.tipPanel->isGetTip);
    EXPECT_TRUE(ctrl.playPanel->IsShow());
  }
  // Destruction waits for a frame, so only after this one is it certain that the level in play was
  // not marked for it.
  world.Frames(1);
  EXPECT_EQ(ctrl.curGameLevel.get(), playing);
}

TEST_F(GameCtrlTest, ResetGameClearsProgressAndStars) {
  ctrl.SetMaxLevel(9, true);
  ctrl.ResetGame();
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("CurGameLevel"), 1);
  // The key must exist and hold 0; if the reset only removed it, the read would give the default
  // of -1.
  EXPECT_TRUE(engine::PlayerPrefs::Instance().HasKey("LEVEL_STAR_55"));
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("LEVEL_STAR_55", -1), 0);
}

TEST_F(GameCtrlTest, TemplateWithoutStartPutsTheUnitAtTheOrigin) {
  // Moves the unit away first, so that the origin can only come from the load. L_Clock names
  // neither a start nor a goal, and both fall back to zero.
  world.unit->transform()->SetPosition({4.f, 4.f, 0.f});
  world.Load(3);
  EXPECT_EQ(world.unit->transform()->position(), glm::vec3(0.f));
  EXPECT_EQ(ctrl.curGameLevel->GetTargetPos(), glm::vec3(0.f));
}

// Progress on a file in a scratch data folder (the test store lives in memory), for the
// cases that need a second connection; closed again at the end.
class PrefsOnFile {
 public:
  PrefsOnFile() { engine::PlayerPrefs::Instance().Open(dir); }
  // The body of a destructor runs before the members are destroyed, so the store closes its file
  // before the scratch folder goes.
  ~PrefsOnFile() { engine::PlayerPrefs::Instance().Close(); }
  PrefsOnFile(const PrefsOnFile&) = delete;
  PrefsOnFile& operator=(const PrefsOnFile&) = delete;
  // Has to stay above dir, which is initialised from it.
  testsupport::ScratchDir scratch{"tp-flow-prefs"};
  std::filesystem::path dir = scratch.path();
};

TEST_F(GameCtrlTest, StoredProgressOutsideTheCatalogueReadsAsItsNearestEnd) {
  struct Row {
    int stored;
    int read;
  };
  // Progress is held between 1 and 56: 0 and -5 read as 1, while 57 and 100000 read as 56. The
  // value 56 itself is valid and means that all 55 levels are done.
  const Row rows[] = {{0, 1}, {-5, 1}, {1, 1}, {30, 30}, {56, 56}, {57, 56}, {100000, 56}};
  for (const Row& row : rows) {
    SCOPED_TRACE("stored " + std::to_string(row.stored));
    engine::PlayerPrefs::Instance().SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, row.stored);
    ctrl.InitMaxLevel();
    EXPECT_EQ(ctrl.CurMaxLevelId(), row.read);
    // 56 has no level data, so the finished game is checked against level 55.
    EXPECT_NE(ctrl.GetLevelData(std::min(ctrl.CurMaxLevelId(), 55)), nullptr)
        << "a level can be started";
  }
}

TEST_F(GameCtrlTest, AWinIsStoredWhenGameOverDecidesIt) {
  world.Load(1);
  ctrl.GameOver(true, true);
  // The win is stored within GameOver, before the delayed result screen, so ending the program
  // during the delay does not lose it.
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 2);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 2);
  EXPECT_FALSE(ctrl.resultPanel->IsShow()) << "the result screen still waits its delay";
}

// Win level 1, press replay on the pause screen within the result delay: the win stays,
// and no stale result screen of the old attempt shows over the replay.
TEST_F(GameCtrlTest, ReplayWithinTheResultDelayKeepsTheWinAndDropsTheOldResult) {
  world.Load(1);
  ctrl.resultAnimationTime = 1.f;
  ctrl.SetGameState(EGameState::GameOver);
  ctrl.GameOver(true, true);
  // Ten frames are about 0.33 s, well within the delay of 1 s, so the result screen is still
  // pending at the restart.
  world.Frames(10);
  int fails = 0;
  // Counts reports of a failed level: replaying after a win must not be reported as a loss.
  const int listener =
      UmengSDK::AddCallListener([&](const std::string& call, const std::vector<std::string>&,
                                    bool) { fails += call == "FailLevel"; });
  ctrl.ResetCurLevel();
  // 45 frames are 1.5 s, so a result screen left over from the old attempt would have opened by
  // now.
  world.Frames(45);
  // The listener holds a reference to the local variable fails, so it must be removed before the
  // test returns.
  UmengSDK::RemoveCallListener(listener);
  EXPECT_FALSE(ctrl.resultPanel->IsShow());
  EXPECT_EQ(ctrl.gameState, EGameState::Game);
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 2);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 2);
}

TEST_F(GameCtrlTest, ReplayDuringTheWinHopPutsTheVisualBackOnTheUnit) {
  world.Load(1);
  // Plays the part of the win hop, a move of the visual that takes 1 s.
  engine::Tweens::DOMove(world.visual->transform(), {9.f, 9.f, 0.f}, 1.f);
  world.Frames(5);
  ctrl.ResetCurLevel();
  // Runs past the end of the move: a tween that survived the restart would carry the visual off to
  // (9, 9) again.
  world.Frames(40);
  EXPECT_EQ(world.visual->transform()->localPosition(), glm::vec3(0.f));
}

TEST_F(GameCtrlTest, ReleasingOrLoadingCancelsAPendingResultScreen) {
  const std::function<void()> ends[] = {[&] { ctrl.ReleaseCurLevel(); }, [&] { world.Load(3); }};
  for (const auto& end : ends) {
    world.Load(1);
    ctrl.GameOver(false, true);
    // Ends the attempt, by release or by a new load, while the delayed result screen is still
    // waiting.
    end();
    world.Frames(45);
    EXPECT_FALSE(ctrl.resultPanel->IsShow());
  }
}

TEST_F(GameCtrlTest, AnotherCopyOfTheGameCannotLowerTheProgress) {
  PrefsOnFile file;
  ctrl.InitMaxLevel();
  ASSERT_EQ(ctrl.CurMaxLevelId(), 1);
  // A second store on the same folder acts as another running copy of the game, with a connection
  // of its own.
  engine::PlayerPrefs otherCopy;
  ASSERT_TRUE(otherCopy.Open(file.dir));
  otherCopy.SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, 6);

  world.Load(1);
  // Winning level 1 would store 2, but the store already holds 6. The rule that progress only
  // rises has to be checked against the store, as the controller still remembers 1.
  ctrl.GameOver(true, false);
  EXPECT_EQ(otherCopy.GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 6);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 6) << "the controller takes what the store holds";
}

TEST_F(GameCtrlTest, AFailedProgressWriteIsRetriedAndNeverAheadOfTheStore) {
  PrefsOnFile file;
  ctrl.InitMaxLevel();
  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open((file.dir / engine::PlayerPrefs::kFileName).string().c_str(), &locker),
            SQLITE_OK);
  // The exclusive transaction keeps other connections from writing until its COMMIT, so the
  // progress write of the win fails.
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  world.Load(1);
  {
    LogLines log;
    ctrl.GameOver(true, false);
    EXPECT_GE(log.Errors({"progress to level 2"}), 1);
  }
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1) << "not ahead of what a restart reads";
  sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(locker);

  world.Load(2);  // the next write retries
  EXPECT_EQ(ctrl.CurMaxLevelId(), 2);
  // A separate connection shows that the progress reached the file and not just the controller's
  // memory.
  engine::PlayerPrefs reader;
  ASSERT_TRUE(reader.Open(file.dir));
  EXPECT_EQ(reader.GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 2);
}

// Message boxes asked for while alive, by text.
class RecordedBoxes : public IDialogs {
 public:
  // Registers this object's own address, which is why copying is disabled and the destructor takes
  // it out again.
  RecordedBoxes() { Dialogs::Set(this); }
  ~RecordedBoxes() override { Dialogs::Set(nullptr); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;
  void ShowMessageBox(const std::string& text, const std::string&, ButtonCallBack) override {
    texts.push_back(text);
  }
  void ShowFlyTip(const std::string&, float) override {}
  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  std::vector<std::string> texts;
};

// A refused win is told once however often the retry fails, and once more when it is kept;
// at the controller's end a pending win gets a last try.
TEST_F(GameCtrlTest, AWinTheStoreRefusesIsToldAndStoredLater) {
  RecordedBoxes boxes;
  Localization* texts = Localization::Instance();
  ASSERT_NE(texts, nullptr);
  // Known texts under both keys let the recorded boxes be compared word for word.
  texts->curLanguageDic["progress_not_saved"] = "not saved";
  texts->curLanguageDic["progress_saved"] = "saved";
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
  prefs.SetWriteFault(true);
  world.Load(1);
  ctrl.GameOver(true, false);
  EXPECT_TRUE(ctrl.ProgressPending());
  // Loading a level retries the pending write. It fails again here, and this must not open a
  // second box.
  world.Load(2);
  ctrl.GameOver(true, false);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"not saved"});
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1);
  prefs.SetWriteFault(false);
  // By now the wins of levels 1 and 2 have raised the pending progress to 3, so this retry stores
  // 3 in one step and reports it once.
  world.Load(3);
  EXPECT_FALSE(ctrl.ProgressPending());
  EXPECT_EQ(prefs.GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 3);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"not saved", "saved"}));

  prefs.SetWriteFault(true);
  // Winning level 3 is refused, which leaves 4 pending. No load follows, so nothing retries it
  // before OnDestroy.
  ctrl.GameOver(true, false);
  prefs.SetWriteFault(false);
  LogLines log;
  ctrl.OnDestroy();
  EXPECT_EQ(prefs.GetInt(GameCtrl::KEY_CUR_GAME_LEVEL), 4);
  EXPECT_EQ(
      log.Count("GameCtrl: at exit, the pending progress to level 4 was stored on a last try"), 1);
}

// However large, a stored progress above the catalogue is the finished game.
TEST_F(GameCtrlTest, AHugeStoredProgressReadsAsTheFinishedGame) {
  PrefsOnFile file;
  // Creates the row, since the UPDATE below changes nothing if the key is absent.
  engine::PlayerPrefs::Instance().SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((file.dir / engine::PlayerPrefs::kFileName).string().c_str(), &db),
            SQLITE_OK);
  // The number is 2 to the power of 40, too large for a 32-bit int. Cut down to its low 32 bits it
  // would be 0 and read as level 1, so the range must be applied before any narrowing.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 1099511627776 WHERE key = 'CurGameLevel'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ctrl.InitMaxLevel();
  EXPECT_EQ(ctrl.CurMaxLevelId(), 56);
  world.Load(3);
  // Winning level 3 would store 4, which is below 56 and so must be ignored.
  ctrl.GameOver(true, false);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 56) << "a win does not lower it";
}

TEST_F(GameCtrlTest, AProgressWrittenElsewhereIsFollowed) {
  engine::PlayerPrefs::Instance().SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, 5);
  // The new value shows without a call to InitMaxLevel, so CurMaxLevelId follows the store.
  EXPECT_EQ(ctrl.CurMaxLevelId(), 5);
  // Text under a key that is read as a number counts as no progress, which is level 1.
  engine::PlayerPrefs::Instance().SetString(GameCtrl::KEY_CUR_GAME_LEVEL, "junk");
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1) << "as a restart would read it";
}

}  // namespace
}  // namespace flowtest
