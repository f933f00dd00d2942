// The real game scene from assets/: loads without a single error line, has the
// structure level data relies on, and its play buttons drive the unit.
#include <gtest/gtest.h>

#include "engine/data/SceneLoader.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "game/character/GameCameraTS.h"
#include "game/flow/KeepInView.h"
#include "game/flow/ProjectSettings.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "tests/game/flow/FlowWorld.h"

namespace flowtest {
namespace {

// Each test gets its own engine, with the scene loaded and a few frames run. The constructor
// asserts nothing: a failed step only leaves loaded false, so a test has to check loaded before it
// touches the scene.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() : process(TRICKPATH_ASSETS) {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine.scenes().SetSceneBuilder(engine::SceneLoader::Build);
    auto project = ProjectSettings::Load();
    // Settings go in before the scene is loaded; without them no load is tried.
    if (project) project->Apply();
    loaded = project && engine.scenes().LoadSceneNow("Game");
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  }

  template <typename T>
  T* Find(const std::string& path) {
    engine::GameObject* g = engine.scenes().FindByPath(path);
    return g ? g->GetComponent<T>() : nullptr;
  }

  // Members are destroyed in reverse order, so the engine goes first, while the process state and
  // the log still exist.
  LogLines log;  // before anything loads
  ProcessState process;
  engine::Engine engine;
  bool loaded = false;
};

TEST_F(GameSceneTest, LoadsAndStartsWithoutAnError) {
  ASSERT_TRUE(loaded);
  // One expectation per line instead of a count, so a failure prints the text of each error. The
  // log has been listening since before engine set-up, so errors from there and from the settings
  // count too.
  for (auto& [level, line] : log.lines) EXPECT_NE(level, engine::LogLevel::Error) << line;
  GameCtrl* ctrl = GameCtrl::Instance();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->gameState, EGameState::Menu);
  EXPECT_TRUE(ctrl->startPanel && ctrl->levelPanel && ctrl->playPanel && ctrl->resultPanel &&
              ctrl->pausePanel && ctrl->infoPanel && ctrl->tipPanel);
  EXPECT_TRUE(ctrl->startPanel->IsShow());
  EXPECT_FALSE(ctrl->playPanel->IsShow());
  ASSERT_TRUE(ctrl->curUnit && ctrl->curUnitAnimation && ctrl->cvc && ctrl->uiBG);
  EXPECT_FALSE(ctrl->cvc->enabled()) << "the menu switched the follow camera off";
}

TEST_F(GameSceneTest, UnitIsOnItsLayerAndProbesTheGroundLayer) {
  ASSERT_TRUE(loaded);
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl->curUnit.get();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->gameObject()->layer(), engine::Physics2D::NameToLayer("Unit"));
  // groundLayers is a bit mask while layer() is an index, hence the shift: were Ground layer 8,
  // the mask would be 256.
  EXPECT_EQ(unit->groundLayers, 1 << engine::Physics2D::NameToLayer("Ground"));
  ASSERT_NE(unit->circleCollider2D.get(), nullptr);
  EXPECT_EQ(unit->circleCollider2D->friction(), 0.f);
  EXPECT_TRUE(unit->Rig()->fixedRotation());
}

TEST_F(GameSceneTest, PlayButtonsAreWiredToTheUnit) {
  ASSERT_TRUE(loaded);
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl->curUnit.get();
  PlayPanel* play = ctrl->playPanel.get();
  ASSERT_TRUE(unit && play && play->leftButtonPress && play->rightButtonPress &&
              play->jumpButtonDown);
  // The scene comes up in the menu state, so play is switched on before the buttons are tried.
  ctrl->SetGameState(EGameState::Game);
  // Invoking the events directly runs whatever is wired to them in the loaded scene, with no
  // pointer involved. Each exit has to bring the aim speed back to 0, so the left button is tried
  // from rest.
  play->rightButtonPress->m_voidEvent.Invoke();
  EXPECT_EQ(unit->AimSpeed(), unit->MoveSpeed());
  play->rightButtonPress->m_ExitEvent.Invoke();
  EXPECT_EQ(unit->AimSpeed(), 0.f);
  play->leftButtonPress->m_voidEvent.Invoke();
  EXPECT_EQ(unit->AimSpeed(), -unit->MoveSpeed());
  play->leftButtonPress->m_ExitEvent.Invoke();
  EXPECT_EQ(unit->AimSpeed(), 0.f);
}

TEST_F(GameSceneTest, LettingGoOfTheJumpButtonEndsTheRiseAsTheKeyDoes) {
  ASSERT_TRUE(loaded);
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl->curUnit.get();
  PlayPanel* play = ctrl->playPanel.get();
  ASSERT_TRUE(unit && play && play->jumpButtonDown);
  unit->SwitchGravityScale(true);
  // Asserted first, so that the check after Release shows a change from one scale to the other and
  // not a value that was already there.
  ASSERT_EQ(unit->Rig()->gravityScale(), unit->m_GravityScaleU);
  play->jumpButtonDown->Release();
  EXPECT_EQ(unit->Rig()->gravityScale(), unit->m_GravityScaleD);
}

TEST_F(GameSceneTest, ALossKnocksTheUnitOntoItsBackUntilTheNextLoad) {
  ASSERT_TRUE(loaded);
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl->curUnit.get();
  ASSERT_TRUE(unit && ctrl->curUnitAnimation);
  EXPECT_NE(unit->GetComponent<KeepInView>(), nullptr) << "the unit is kept in the view";
  engine::Transform* visual = ctrl->curUnitAnimation->transform();
  unit->gameObject()->SetActive(true);
  unit->m_OnFailed.Invoke();
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(visual->localEulerAngles().z, 80.f, 0.5f);
  // Switching the object off and on takes the place of a level load here. No frame is stepped
  // before the checks, so the upright pose has to be back at once, not eased in.
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  EXPECT_NEAR(visual->localEulerAngles().z, 0.f, 1e-3f);
  EXPECT_EQ(visual->localPosition(), glm::vec3(0.f));
}

// The real scene's main camera carries GameCamera and GameCameraTS: at each aspect the
// levels are played at, the size and edges the game reads from either are the view the
// renderer draws (its output size, the camera's half height and aspect).
TEST(GameSceneCamera, OwnersReportTheDrawnViewAtEveryPlayedAspect) {
  const std::pair<int, int> sizes[] = {{1920, 1080}, {1440, 1080}, {2340, 1080}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // The screen size is part of the platform settings given at set-up, so each size gets a fresh
    // process state and engine.
    ProcessState process(TRICKPATH_ASSETS);
    engine::Engine engine;
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.screenWidth = width;
    settings.screenHeight = height;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine.scenes().SetSceneBuilder(engine::SceneLoader::Build);
    auto project = ProjectSettings::Load();
    ASSERT_TRUE(project);
    project->Apply();
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Game"));
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);

    // The expected half width below is worked out from the requested size, so it only means
    // something if the headless screen really took that size.
    ASSERT_EQ(engine::Screen::width(), width);
    GameCamera* game = GameCamera::Instance();
    GameCameraTS* ts = GameCameraTS::Instance();
    // Both owners must hold the same camera, since one set of expected edges is used to check the
    // two of them.
    ASSERT_TRUE(game && ts && game->curCamera && game->curCamera.get() == ts->curCamera.get());
    engine::Camera& drawn = *game->curCamera;
    const float halfH = drawn.orthographicSize;
    // Half height times aspect: a half height of 5 would give 8.89 at 1920x1080, 6.67 at 1440x1080
    // and 10.83 at 2340x1080.
    const float halfW = halfH * static_cast<float>(width) / static_cast<float>(height);
    EXPECT_NEAR(game->CameraSize(), halfH, 1e-5f);
    // Comparing the edges with plain plus and minus half sizes relies on the camera standing at x
    // 0, y 0 in the freshly loaded scene.
    EXPECT_NEAR(game->BorderLeftX(), -halfW, 1e-3f);
    EXPECT_NEAR(game->BorderTopY(), halfH, 1e-3f);
    EXPECT_NEAR(ts->BorderRightX(), halfW, 1e-3f);
    EXPECT_NEAR(ts->BorderBottomY(), -halfH, 1e-3f);
  }
}

TEST(ProjectSettingsTest, ReadsLayerNamesAndRefusesBadOnes) {
  auto good = ProjectSettings::Parse(R"({"layers": {"0": "Default", "8": "Ground"}})", "good.json");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(good->NameToLayer("Ground"), 8);
  EXPECT_EQ(good->NameToLayer("Water"), -1);

  // The errors below are expected, so they are kept off stderr. The loop uses EXPECT, not ASSERT,
  // so a failing text cannot return early and leave the echo off for later tests.
  engine::Log::SetEchoToStderr(false);
  // In order: an index past 31, the last bit of a 32-bit layer mask; an index that is no number;
  // an empty name; one name on two layers; no "layers" key; text that is not JSON.
  const char* bad[] = {
      R"({"layers": {"32": "Far"}})",
      R"({"layers": {"x": "Far"}})",
      R"({"layers": {"8": ""}})",
      R"({"layers": {"8": "Ground", "9": "Ground"}})",
      R"({"layer": {}})",
      R"(not json)",
  };
  for (const char* text : bad) {
    // A new log for each text, so the count of exactly one error belongs to that text alone.
    LogLines log;
    EXPECT_FALSE(ProjectSettings::Parse(text, "bad.json").has_value()) << text;
    EXPECT_EQ(log.Errors({"bad.json"}), 1) << text;
  }
  engine::Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace flowtest
