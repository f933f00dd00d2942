// The toolbox's sample templates (tests/data/Level/T_Toolbox*.json), loaded through
// Resources the way a level is, from a scratch assets root holding the templates and
// the game's sounds, and played headless with the unit walking by code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/object/SceneManager.h"
#include "game/flow/GameLevel.h"
#include "game/flow/ProjectSettings.h"
#include "game/scripting/EventTweenPosition.h"
#include "support/ScratchDir.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

namespace fs = std::filesystem;

// Builds a small assets root for each test, so that the sample templates can be loaded by the same
// "Level/..." paths as real levels while the test data stays outside the game's assets. The
// destructor points the loader back at the normal assets before the scratch directory member is
// destroyed.
class ToolboxTemplatesTest : public ::testing::Test {
 protected:
  ToolboxTemplatesTest() {
    // The directory has to exist first, because copy_file does not create the parents of its
    // target.
    fs::create_directories(root / "Level");
    for (const char* name : {"T_ToolboxCounterDoor.json", "T_ToolboxPingPong.json"}) {
      fs::copy_file(fs::path(TRICKPATH_TEST_DATA) / "Level" / name, root / "Level" / name,
                    fs::copy_options::overwrite_existing);
    }
    // Neither this copy nor the next one is told to overwrite, so both throw if the target files
    // exist already. They rely on a scratch directory that starts without them.
    fs::copy(fs::path(TRICKPATH_ASSETS) / "Sound", root / "Sound", fs::copy_options::recursive);
    fs::copy_file(fs::path(TRICKPATH_ASSETS) / "ProjectSettings.json",
                  root / "ProjectSettings.json");
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
    // Comes last, when the settings file is in place and the root is set.
    if (auto settings = ProjectSettings::Load()) settings->Apply();  // layer names, as at start-up
  }
  ~ToolboxTemplatesTest() override {
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Resources::ClearCache();
  }

  // Instantiates "Level/<name>" at the scene root, makes it the controller's level and
  // puts the unit at its start, as a level load does.
  engine::GameObject* LoadLevel(const std::string& name) {
    // Returns null and leaves `level` unset if the template does not load, so the tests assert on
    // the result before they call Find. The root object of the template must carry a GameLevel,
    // since its start position is read without a check.
    auto tpl = engine::Resources::Load<engine::Template>("Level/" + name);
    if (!tpl) return nullptr;
    level = tpl->Instantiate();
    world.ctrl->curGameLevel = level->GetComponent<GameLevel>();
    unit = world.MakeUnit();
    unit->transform()->SetPosition(world.ctrl->curGameLevel->GetStartPos());
    world.Settle(unit);
    return level;
  }
  // Needs a loaded level and a path that exists in it, as the result of the lookup is dereferenced
  // directly.
  engine::GameObject* Find(const std::string& path) {
    return level->transform()->Find(path)->gameObject();
  }
  // Walks right (Move(1) every frame) until `done` holds, at most `limit` frames.
  template <typename F>
  bool WalkRightUntil(F done, int limit = 150) {
    // The condition is tested before each move and once more after the last frame, so an effect of
    // the final frame still counts. At 1/30 s a frame, the default limit of 150 is 5 s of game
    // time. The last Move(1) stays in force on return, which is why the tests call Move(0) when
    // the unit has to stand still.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      unit->Move(1.f);
      world.Frames(1);
    }
    return done();
  }
  float UnitX() const { return unit->transform()->position().x; }

  toolboxtest::ToolboxWorld world;
  testsupport::ScratchDir scratch{"trickpath-toolbox"};
  fs::path root = scratch.path();
  engine::GameObject* level = nullptr;
  UnitMovement* unit = nullptr;
};

TEST_F(ToolboxTemplatesTest, ThreePlatesOpenTheDoorAndTheGoalWins) {
  ASSERT_NE(LoadLevel("T_ToolboxCounterDoor"), nullptr);
  engine::GameObject* door = Find("Door");
  engine::GameObject* sign = Find("OpenSign");
  // The sign is found although it is switched off, and the pointer is kept to see it come on
  // later.
  EXPECT_FALSE(sign->activeSelf()) << "StartHide";

  ASSERT_TRUE(WalkRightUntil([&] { return UnitX() > -1.f; }));  // past two plates
  // Stops the unit between the second and third plate and gives the hooks five more frames, so
  // that a door opening late, but too early in the count, would be noticed.
  unit->Move(0.f);
  world.Frames(5);
  EXPECT_TRUE(door->activeSelf()) << "two contacts are not enough";
  EXPECT_TRUE(WalkRightUntil([&] { return !door->activeSelf(); }))
      << "the third plate opens the door";
  EXPECT_TRUE(sign->activeSelf());
  EXPECT_TRUE(WalkRightUntil([&] { return world.ctrl->gameState == EGameState::GameOver; }))
      << "the way to the goal is free";
}

TEST_F(ToolboxTemplatesTest, TheUnitRidesThePingPongPlatformAcrossThePit) {
  ASSERT_NE(LoadLevel("T_ToolboxPingPong"), nullptr);
  engine::Transform* platform = Find("Platform")->transform();
  ASSERT_TRUE(WalkRightUntil([&] { return unit->transform()->parent() == platform; }))
      << "boarding parents the unit";
  unit->Move(0.f);
  // Measured once the unit is aboard and told to stop. From here on the platform alone should move
  // it, so this distance has to stay the same within 0.05.
  const float offset = UnitX() - platform->position().x;
  world.Frames(25);
  EXPECT_GT(platform->position().x, -1.f) << "boarding started the ping-pong";
  EXPECT_NEAR(UnitX() - platform->position().x, offset, 0.05f) << "the unit rides along";
  // Makes 50 frames since boarding, about 1.7 s. The distance is compared twice so that a slow
  // drift during the ride would show up as well.
  world.Frames(25);
  EXPECT_GT(platform->position().x, 1.5f);
  EXPECT_NEAR(UnitX() - platform->position().x, offset, 0.05f);
  EXPECT_GT(unit->transform()->position().y, -0.2f) << "still on board, not in the pit";

  // The limit of 30 frames gives the unit one second to walk off. Parenting is the sign of being
  // aboard, so a null parent shows that the seat has let go of it.
  ASSERT_TRUE(WalkRightUntil([&] { return unit->transform()->parent() == nullptr; }, 30))
      << "stepping off the seat detaches the unit";
  EXPECT_TRUE(WalkRightUntil([&] { return world.ctrl->gameState == EGameState::GameOver; }));
  // 90 frames are 3 s in which the platform moves with nobody on it.
  world.Frames(90);
  EXPECT_LT(platform->position().x, 2.f) << "the platform loops back without its rider";
}

}  // namespace
