/*
 * Runs the breakable brick, the screen-edge props, the debug sphere and the side walls in small
 * scenes and checks where things end up after a set number of frames. One frame lasts 1/30 s, so
 * delays and lifetimes are tested by counting frames on either side of the limit. The edge and
 * wall tests need a GameCameraTS whose current camera is the scene's, since the view borders come
 * from there. Some tests change the static screen size or platform settings and put them back at
 * the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/GameCameraTS.h"
#include "game/puzzles/AdjustPosition.h"
#include "game/puzzles/BrokenBrick.h"
#include "game/puzzles/GizmosSphere.h"
#include "game/puzzles/ViewEdgeWall.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Broken is called directly on a brick built in code. Its pieces are followed through Ref handles,
// which turn false once the object has been destroyed, where a raw pointer would dangle.
class BrickTest : public ::testing::Test {
 protected:
  // A brick under a wall object with `pieces` inactive pieces.
  BrokenBrick* MakeBrick(int pieces) {
    GameObject* wall = GameObject::Create("Wall");
    GameObject* g = GameObject::Create("Brick", wall->transform());
    g->transform()->SetPosition({1.f, 2.f, 0.f});
    auto* brick = g->AddComponent<BrokenBrick>();
    for (int i = 0; i < pieces; ++i) {
      GameObject* p = GameObject::Create("Piece" + std::to_string(i), g->transform());
      // Spreads the pieces along x by a quarter unit each. With the brick at x = 1 they stand at
      // 1, 1.25, 1.5 and 1.75 in the world, which is how the test sees that leaving the parent
      // keeps their place.
      p->transform()->SetLocalPosition({0.25f * static_cast<float>(i), 0.f, 0.f});
      p->SetActive(false);
      auto* price = p->AddComponent<BrickPrice>();
      price->m_rigidbody2D = p->AddComponent<engine::Rigidbody2D>();
      p->AddComponent<engine::BoxCollider2D>()->set_size({0.2f, 0.2f});
      brick->priceList.emplace_back(price);
    }
    world.Frames(1);
    return brick;
  }

  puzzletest::PuzzleWorld world;
};

TEST_F(BrickTest, FourPiecesFlyApartAndVanishAfterTheirLifetime) {
  BrokenBrick* brick = MakeBrick(4);
  Ref<GameObject> brickObject(brick->gameObject());
  // Collected before Broken, because the brick and its list are gone after the next frame.
  std::vector<Ref<GameObject>> pieces;
  for (auto& p : brick->priceList) pieces.emplace_back(p->gameObject());
  brick->Broken();
  // The default launch velocities in list order: the upper pair at 12 and the lower pair at 8,
  // each going right and then left.
  const glm::vec2 expected[] = {{3.f, 12.f}, {-3.f, 12.f}, {3.f, 8.f}, {-3.f, 8.f}};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(pieces[i]);
    EXPECT_TRUE(pieces[i]->activeSelf());
    EXPECT_EQ(pieces[i]->transform()->parent(), nullptr) << "out of the brick";
    EXPECT_NEAR(pieces[i]->transform()->position().x, 1.f + 0.25f * static_cast<float>(i), 1e-4f)
        << "world pose kept";
    const glm::vec2 v = pieces[i]->GetComponent<BrickPrice>()->m_rigidbody2D->velocity();
    EXPECT_NEAR(v.x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(v.y, expected[i].y, 1e-4f) << i;
  }
  world.Frames(1);
  EXPECT_FALSE(brickObject) << "the brick goes at the end of the frame";
  EXPECT_EQ(world.CountSound("Sound/BrickBroken"), 1);
  // 28 frames have now run since the launch, about 0.93 s, just short of the default lifetime of
  // one second. Four more make 32 frames, about 1.07 s.
  world.Frames(27);
  for (auto& p : pieces) EXPECT_TRUE(p) << "alive just before one second";
  world.Frames(4);
  for (auto& p : pieces) EXPECT_FALSE(p) << "gone one second after the launch";
}

// The template gives one velocity and the defaults are added behind it, making five. The first
// piece therefore takes (0, 5) and the second takes the first default, (3, 12); the other three go
// unused.
TEST_F(BrickTest, TemplateVelocitiesComeFirstAndFewerPiecesUseTheFirstOnes) {
  BrokenBrick* brick = MakeBrick(2);
  brick->velList = {{0.f, 5.f}};
  std::vector<BrickPrice*> pieces;
  for (auto& p : brick->priceList) pieces.push_back(p.get());
  pieces[1]->desTime = 0.2f;
  Ref<GameObject> second(pieces[1]->gameObject());
  brick->Broken();
  // The brick is only destroyed at the end of the frame, so its list has to be read before any
  // frame runs.
  EXPECT_EQ(brick->velList.size(), 5u);
  EXPECT_NEAR(pieces[0]->m_rigidbody2D->velocity().y, 5.f, 1e-4f);
  EXPECT_NEAR(pieces[1]->m_rigidbody2D->velocity().x, 3.f, 1e-4f);
  EXPECT_NEAR(pieces[1]->m_rigidbody2D->velocity().y, 12.f, 1e-4f);
  // Eight frames are about 0.27 s, past this piece's 0.2 s but well short of the default second.
  world.Frames(8);
  EXPECT_FALSE(second) << "its own lifetime of 0.2 s";
}

class EdgePinTest : public ::testing::Test {
 protected:
  EdgePinTest() {
    cam = GameObject::Create("GameCameraTS")->AddComponent<GameCameraTS>();
    cam->curCamera = world.camera;
  }
  puzzletest::PuzzleWorld world;
  GameCameraTS* cam = nullptr;
};

// An edge replaces one coordinate, and the offset is then added on all three axes. The right-hand
// prop gets x = right - 0.5, while its y goes from 3 to 3.25 and its z stays at 1.
TEST_F(EdgePinTest, PropsStickToTheEdgeTheyNameWithTheirOffset) {
  struct Case {
    EAdjustPosition edge;
    glm::vec3 offset;
  };
  const Case cases[] = {{EAdjustPosition::LEFT, {1.f, 0.f, 0.f}},
                        {EAdjustPosition::RIGHT, {-0.5f, 0.25f, 0.f}},
                        {EAdjustPosition::TOP, {0.f, -1.f, 2.f}},
                        {EAdjustPosition::BOTTOM, {0.3f, 0.5f, 0.f}}};
  std::vector<AdjustPosition*> props;
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create("Prop");
    g->transform()->SetPosition({2.f, 3.f, 1.f});
    auto* pin = g->AddComponent<AdjustPosition>();
    pin->ePosition = c.edge;
    pin->offset = c.offset;
    props.push_back(pin);
  }
  world.Frames(1);
  for (auto* p : props)
    EXPECT_EQ(p->transform()->position(), glm::vec3(2.f, 3.f, 1.f)) << "set 0.01 s later";
  // The delay of 0.01 s is shorter than a frame, so it has run out by the second one.
  world.Frames(1);
  const float left = cam->BorderLeftX(), right = cam->BorderRightX();
  const float top = cam->BorderTopY(), bottom = cam->BorderBottomY();
  // The camera stands at x = 0, so the borders mirror each other, and its orthographic size of 5
  // puts the top near 5.
  EXPECT_NEAR(left, -right, 1e-3f);
  EXPECT_GT(top, 4.9f);
  const glm::vec3 expected[] = {{left + 1.f, 3.f, 1.f},
                                {right - 0.5f, 3.25f, 1.f},
                                {2.f, top - 1.f, 3.f},
                                {2.3f, bottom + 0.5f, 1.f}};
  for (std::size_t i = 0; i < props.size(); ++i) {
    const glm::vec3 p = props[i]->transform()->position();
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f) << i;
    EXPECT_NEAR(p.z, expected[i].z, 1e-3f) << i;
  }
  // Moving a pinned prop by hand shows that the edge is applied once and not on each frame.
  props[0]->transform()->SetPosition({0.f, 0.f, 0.f});
  world.Frames(3);
  EXPECT_EQ(props[0]->transform()->position(), glm::vec3(0.f)) << "pinned once";
}

TEST(GizmosSphereTest, DrawsOnlyInDevelopmentMode) {
  // Each pass builds its own world, and the mode is set before the first frame draws. The same
  // pixel must be yellow in development mode and not yellow outside it.
  for (bool dev : {false, true}) {
    puzzletest::PuzzleWorld world;
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.developmentMode = dev;
    engine::Application::Configure(settings);
    // A black background makes the yellow outline and the clear centre easy to tell apart.
    world.camera->backgroundColor = engine::Color::Black();
    auto* gizmo = GameObject::Create("Marker")->AddComponent<GizmosSphere>();
    EXPECT_FLOAT_EQ(gizmo->size, 0.5f);
    world.Frames(1);
    engine::PixelImage frame = engine::RenderSystem::Find()->ReadPixels();
    ASSERT_FALSE(frame.empty());
    // The outline at radius 0.5 (54 px) right of the centre; the centre stays clear.
    const engine::Color onRing = frame.AtScreen(960 + 53, 540);
    const engine::Color centre = frame.AtScreen(960, 540);
    EXPECT_EQ(onRing.r > 0.9f && onRing.g > 0.8f && onRing.b < 0.2f, dev) << "dev " << dev;
    EXPECT_LT(centre.r, 0.1f);
  }
  // The platform settings are static, so they are put back for the tests that follow.
  engine::Application::Reset();
}

// A wall as Pieces/Wall builds it: collider and sliced sprite of one size, then the fit.
ViewEdgeWall* MakeWall(float x, glm::vec2 size) {
  GameObject* g = GameObject::Create("Wall");
  g->transform()->SetPosition({x, 4.f, 0.f});
  g->AddComponent<engine::BoxCollider2D>()->set_size(size);
  auto* sprite = g->AddComponent<engine::SpriteRenderer>();
  sprite->drawMode = engine::SpriteDrawMode::Sliced;
  sprite->size = size;
  return g->AddComponent<ViewEdgeWall>();
}

// The first question is whether 16:9 shows the wall, whose border with the margin is 8.94. A wall
// at 10.3 has its inner face at 9.8, out of sight, so on 20:9 that face moves to 11.16 and the
// centre to 11.66. A wall at 9 has its inner face at 8.5, in sight, so the face stays and the
// outer side grows to 11.16: width 2.66, centre 9.83.
TEST(ViewEdgeWallTest, SideWallsKeepWhat16By9ShowsOfThemOnEveryScreen) {
  struct Case {
    int width;
    float x, w;                  // authored centre and width
    float fittedX, fittedWidth;  // after the fit
  };
  // View half widths: 8.89 at 16:9, 9.71 at 4:3, 11.11 at 20:9 (each fit 0.05 past it).
  const Case cases[] = {
      {1920, 10.3f, 1.f, 10.3f, 1.f},      // a boundary 16:9 does not show stays put
      {1440, 10.3f, 1.f, 10.3f, 1.f},      // 4:3 does not show it either
      {2400, 10.3f, 1.f, 11.66f, 1.f},     // 20:9 would: it moves out of sight
      {2400, -10.3f, 1.f, -11.66f, 1.f},   // on the left as well
      {1920, -9.f, 1.f, -9.f, 1.f},        // a wall 16:9 shows reaching past its edge
      {1440, -9.f, 1.f, -9.132f, 1.264f},  // widens outwards on 4:3, inner face kept
      {2400, 9.f, 1.f, 9.83f, 2.66f},      // and on 20:9
      {2400, 3.5f, 1.f, 3.5f, 1.f},        // a wall inside the view is left alone
      {2400, 0.f, 30.f, 0.f, 30.f},        // and so is a ceiling
      {2400, 10.6f, 6.f, 10.6f, 6.f},      // and a block already reaching past the edge
  };
  for (const Case& c : cases) {
    {
      puzzletest::PuzzleWorld world;
      // The size has to be set before the frames run, since the fit depends on the view width.
      engine::Screen::SetSize(c.width, 1080, 96.f);
      GameObject::Create("GameCameraTS")->AddComponent<GameCameraTS>()->curCamera = world.camera;
      ViewEdgeWall* wall = MakeWall(c.x, {c.w, 13.f});
      world.Frames(2);
      const std::string what = std::to_string(c.width) + " wall at " + std::to_string(c.x);
      EXPECT_NEAR(wall->transform()->position().x, c.fittedX, 1e-2f) << what;
      // Collider and sprite must get the same width, or the wall would be seen in one place and
      // felt in another.
      EXPECT_NEAR(wall->GetComponent<engine::BoxCollider2D>()->size().x, c.fittedWidth, 1e-2f)
          << what;
      EXPECT_NEAR(wall->GetComponent<engine::SpriteRenderer>()->size.x, c.fittedWidth, 1e-2f)
          << what;
      EXPECT_FLOAT_EQ(wall->transform()->position().y, 4.f) << what;
    }
  }
  // The screen size is static and would otherwise stay at the last case's 2400 pixels.
  engine::Screen::SetSize(1920, 1080, 96.f);
}

TEST(ViewEdgeWallTest, WithoutTheGameCameraTheWallStaysAsAuthored) {
  puzzletest::PuzzleWorld world;
  ViewEdgeWall* wall = MakeWall(9.f, {1.f, 13.f});
  world.Frames(2);
  EXPECT_FLOAT_EQ(wall->transform()->position().x, 9.f);
  EXPECT_FLOAT_EQ(wall->GetComponent<engine::BoxCollider2D>()->size().x, 1.f);
}

}  // namespace
