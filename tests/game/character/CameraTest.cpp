/*
 * Checks how two camera owners turn the screen's aspect ratio into an orthographic size and edge
 * positions, and how a following camera is held inside a box. A test sets the screen size, then
 * either calls SetCameraSize itself or runs a frame, after which the owners have sized the camera
 * and stored its edges. Both kinds of owner write to the camera they are given, so tests with two
 * of them also check that they agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/character/CameraConfiner.h"
#include "game/character/FollowCamera.h"
#include "game/character/GameCamera.h"
#include "game/character/GameCameraTS.h"
#include "tests/game/character/GameWorld.h"

namespace {

// A bare engine (no renderer, so the test owns the screen size) with a camera at
// (0, 0, -10) looking along +z.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
  }
  // The screen size is process-wide and most tests change it, so it is set back for whatever runs
  // next.
  ~CameraTest() override { engine::Screen::SetSize(1920, 1080, 96.f); }

  template <typename T>
  T* MakeOwner() {
    auto* owner = engine::GameObject::Create(std::string("Owner"))->AddComponent<T>();
    // Assigned before the first frame, in which the owner sizes and measures this camera.
    owner->curCamera = camera;
    return owner;
  }
  void Frame() { engine.Step(gametest::kFrame); }

  gametest::ProcessState process;
  engine::Engine engine;
  engine::Camera* camera = nullptr;
};

struct SizeCase {
  int width;
  int height;
  float size;
};

TEST_F(CameraTest, GameCameraSizesByLandscapeRatio) {
  // The size falls from 9 at ratio 1.334 to 5 at 1.77 and is held outside that range. 1600 x 1200
  // is 1.3333, just below it, and gives 9; 2400 x 1080 is 2.22 and gives 5.
  const std::vector<SizeCase> cases = {{1920, 1080, 5.f},
                                       {1600, 1200, 9.f},
                                       {1500, 1000, 9.f - (1.5f - 1.334f) / (1.77f - 1.334f) * 4.f},
                                       {2400, 1080, 5.f}};
  GameCamera* owner = MakeOwner<GameCamera>();
  for (const SizeCase& c : cases) {
    engine::Screen::SetSize(c.width, c.height, 96.f);
    owner->SetCameraSize();
    EXPECT_NEAR(owner->CameraSize(), c.size, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
  }
  engine::Screen::SetSize(1500, 1000, 96.f);
  owner->SetCameraSize();
  // The same 1.5 ratio as a plain number: 0.166 / 0.436 x 4 = 1.523, and 9 - 1.523 = 7.477.
  EXPECT_NEAR(owner->CameraSize(), 7.477f, 1e-3f);
}

TEST_F(CameraTest, PortraitSwapsTheEndCases) {
  GameCamera* owner = MakeOwner<GameCamera>();
  owner->gameOrientation = GameOrientation::Portrait;
  engine::Screen::SetSize(1080, 1920, 96.f);
  owner->SetCameraSize();
  // In portrait the rate is height over width. The tall screen now gets 9 and the square one 5,
  // the reverse of landscape.
  EXPECT_FLOAT_EQ(owner->rate, 1920.f / 1080.f);
  EXPECT_FLOAT_EQ(owner->CameraSize(), 9.f);
  engine::Screen::SetSize(1000, 1000, 96.f);
  owner->SetCameraSize();
  EXPECT_FLOAT_EQ(owner->CameraSize(), 5.f);
}

TEST_F(CameraTest, GameCameraTSSizesByItsOwnRange) {
  // 1920 x 1080 is 1.7778, a hair under rateMax 1.778: about 5, from the line.
  const std::vector<SizeCase> cases = {{1000, 1000, 9.f},
                                       {1920, 1080, 5.001f},
                                       {2000, 1000, 5.f},
                                       {800, 1000, 9.f},
                                       {1389, 1000, 7.f}};
  GameCameraTS* owner = MakeOwner<GameCameraTS>();
  for (const SizeCase& c : cases) {
    engine::Screen::SetSize(c.width, c.height, 96.f);
    owner->SetCameraSize();
    EXPECT_NEAR(camera->orthographicSize, c.size, 2e-3f) << c.width << "x" << c.height;
  }
}

TEST_F(CameraTest, EdgesAreMeasuredBeforeTheFirstFrame) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  GameCamera* owner = MakeOwner<GameCamera>();
  Frame();
  // Half height times aspect: 5 x 1.778 = 8.89.
  const float halfWidth = 5.f * 1920.f / 1080.f;
  EXPECT_NEAR(owner->leftCenterPos.x, -halfWidth, 1e-3f);
  EXPECT_NEAR(owner->rightCenterPos.x, halfWidth, 1e-3f);
  EXPECT_NEAR(owner->topCenterPos.y, 5.f, 1e-3f);
  EXPECT_NEAR(owner->bottomCenterPos.y, -5.f, 1e-3f);
  EXPECT_NEAR(owner->leftCenterPos.y, 0.f, 1e-3f);
  // The edge points lie in the plane z = 0, not at the camera's z of -10.
  EXPECT_NEAR(owner->leftCenterPos.z, 0.f, 1e-3f);
}

TEST_F(CameraTest, BordersFollowAMovedCameraButTsTopAndBottomKeepTheStart) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  GameCamera* game = MakeOwner<GameCamera>();
  GameCameraTS* ts = engine::GameObject::Create("TS Owner")->AddComponent<GameCameraTS>();
  ts->curCamera = camera;
  // Equal ends take the aspect ratio out of the result; with its own range this owner would choose
  // 5.001 here, not 5.
  ts->sizeMin = ts->sizeMax = 5.f;  // both owners size the same camera alike
  Frame();
  // No frame follows this move, so a border that shows it was worked out from the camera when
  // asked, and one that does not comes from the stored start.
  camera->transform()->SetPosition({3.f, 2.f, -10.f});
  const float halfWidth = 5.f * 1920.f / 1080.f;
  EXPECT_NEAR(game->BorderLeftX(), 3.f - halfWidth, 1e-3f);
  EXPECT_NEAR(game->BorderRightX(), 3.f + halfWidth, 1e-3f);
  EXPECT_NEAR(game->BorderTopY(), 7.f, 1e-3f);
  EXPECT_NEAR(game->BorderBottomY(), -3.f, 1e-3f);
  EXPECT_NEAR(game->GetLeftCenterPos().y, 2.f, 1e-3f);
  EXPECT_NEAR(ts->BorderLeftX(), 3.f - halfWidth, 1e-3f);
  // Still the 5 measured at the start, where the other owner answers 2 + 5 = 7.
  EXPECT_NEAR(ts->BorderTopY(), 5.f, 1e-3f);
  EXPECT_NEAR(ts->BorderBottomY(), -5.f, 1e-3f);
}

TEST_F(CameraTest, AResizedScreenIsMeasuredAgainAtTheNextFrame) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  GameCamera* game = MakeOwner<GameCamera>();
  Frame();
  ASSERT_FLOAT_EQ(game->CameraSize(), 5.f);
  engine::Screen::SetSize(1200, 900, 96.f);
  Frame();
  EXPECT_FLOAT_EQ(game->width, 1200.f);
  EXPECT_FLOAT_EQ(game->CameraSize(), 9.f);
  // 1200 x 900 is a ratio of 1.333, which gives size 9 and a half width of 9 x 1.333 = 12.
  EXPECT_NEAR(game->leftCenterPos.x, -12.f, 1e-3f);
  EXPECT_NEAR(game->topCenterPos.y, 9.f, 1e-3f);
}

TEST_F(CameraTest, TsIsMeasuredAgainAfterAResizeToo) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  GameCameraTS* ts = MakeOwner<GameCameraTS>();
  Frame();
  engine::Screen::SetSize(1000, 1000, 96.f);
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9.f);
  EXPECT_NEAR(ts->BorderTopY(), 9.f, 1e-3f);
  EXPECT_NEAR(ts->rightCenterPos.x, 9.f, 1e-3f);
}

TEST_F(CameraTest, AnUnchangedScreenLeavesAMovedCameraSizeAlone) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  MakeOwner<GameCamera>();
  Frame();
  camera->orthographicSize = 6.f;  // someone else's choice
  // Owners size the camera again when the screen changes, not in every frame, so a size set from
  // outside survives this one.
  Frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.f);
}

// The game scene's main camera carries both owners. Whichever starts first, one rule
// sizes it, and the size and edges each reports are those of the view drawn: the
// camera's half height and half height x aspect around its centre.
TEST_F(CameraTest, BothOwnersOfTheMainCameraReportTheViewDrawnAtEveryAspect) {
  struct Case {
    int width;
    int height;
    float size;  // GameCameraTS' rule
  };
  // At 1440 x 1080 GameCamera's own range would give 9, so a common 7.286 shows that its rule
  // gives way when both owners share a camera.
  const Case cases[] = {
      {1920, 1080, 5.001f}, {1440, 1080, 7.286f}, {1620, 1080, 6.429f}, {2340, 1080, 5.f}};
  for (bool tsFirst : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                   (tsFirst ? ", TS first" : ""));
      engine::Screen::SetSize(c.width, c.height, 96.f);
      engine::GameObject* main = engine::GameObject::Create("Main");
      main->transform()->SetPosition({0.f, 0.f, -10.f});
      auto* drawn = main->AddComponent<engine::Camera>();
      GameCameraTS* ts = nullptr;
      // The order in which the two components are added is the only thing tsFirst changes.
      if (tsFirst) ts = main->AddComponent<GameCameraTS>();
      auto* game = main->AddComponent<GameCamera>();
      if (!tsFirst) ts = main->AddComponent<GameCameraTS>();
      game->curCamera = drawn;
      ts->curCamera = drawn;
      Frame();

      const float halfH = drawn->orthographicSize;
      // The expected edges come from the size the camera really has, not from either owner's
      // report.
      const float halfW = halfH * static_cast<float>(c.width) / static_cast<float>(c.height);
      EXPECT_NEAR(halfH, c.size, 1e-3f);
      EXPECT_NEAR(game->CameraSize(), halfH, 1e-5f);
      const auto expectDrawnEdges = [&](const auto& owner, const char* name) {
        EXPECT_NEAR(owner.leftCenterPos.x, -halfW, 1e-3f) << name << " left";
        EXPECT_NEAR(owner.rightCenterPos.x, halfW, 1e-3f) << name << " right";
        EXPECT_NEAR(owner.topCenterPos.y, halfH, 1e-3f) << name << " top";
        EXPECT_NEAR(owner.bottomCenterPos.y, -halfH, 1e-3f) << name << " bottom";
      };
      expectDrawnEdges(*game, "GameCamera");
      expectDrawnEdges(*ts, "GameCameraTS");
      EXPECT_NEAR(game->BorderTopY(), ts->BorderTopY(), 1e-4f);
      // This camera and its owners are taken out, and a frame is run, before the next case resizes
      // the screen, so they take no part in it.
      main->SetActive(false);
      engine::SceneManager::Current().Destroy(main);
      Frame();
    }
  }
}

TEST_F(CameraTest, FollowCameraStaysInsideItsConfiner) {
  engine::Screen::SetSize(1920, 1080, 96.f);
  engine::GameObject* target = engine::GameObject::Create("Unit");
  auto* follow = camera->gameObject()->AddComponent<FollowCamera>();
  follow->target = target->transform();
  auto* confiner = engine::GameObject::Create("Bounds")->AddComponent<CameraConfiner>();
  // The camera's centre may move by 20 - 8.89 = 11.11 sideways and by 6 - 5 = 1 up or down. The
  // target at (3, 0.5) is therefore followed exactly, and the one at (100, -50) leaves the camera
  // at (11.11, -1).
  confiner->boxSize = {40.f, 12.f};  // view: 17.8 x 10
  follow->confiner = confiner;
  target->transform()->SetPosition({3.f, 0.5f, 0.f});
  Frame();
  EXPECT_NEAR(camera->transform()->position().x, 3.f, 1e-4f);
  EXPECT_NEAR(camera->transform()->position().y, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.f);
  target->transform()->SetPosition({100.f, -50.f, 0.f});
  Frame();
  EXPECT_NEAR(camera->transform()->position().x, 20.f - 5.f * 1920.f / 1080.f, 1e-3f);
  EXPECT_NEAR(camera->transform()->position().y, -1.f, 1e-3f);
  follow->set_enabled(false);
  target->transform()->SetPosition({0.f, 0.f, 0.f});
  Frame();
  // With following off the camera stays at 11.11 although the target is back at 0.
  EXPECT_GT(camera->transform()->position().x, 5.f);
}

}  // namespace
