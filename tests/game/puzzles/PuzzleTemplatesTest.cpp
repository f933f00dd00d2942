// The puzzle sample templates (tests/data/Level/T_Puzzle*.json), loaded by the game
// controller as levels outside the catalogue, from a scratch assets root holding the
// templates and the game's sounds, and played with the mouse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "game/GameTypes.h"
#include "game/character/NPCMovement.h"
#include "game/puzzles/AdjustPosition.h"
#include "game/puzzles/L9ClickButton.h"
#include "game/puzzles/LNumber.h"
#include "support/ScratchDir.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

namespace fs = std::filesystem;
using puzzletest::ScreenOf;

// Plays real templates through the whole chain: files are copied to a scratch root, loaded by the
// game controller as levels, and then worked with injected mouse input that has to find the
// colliders. The ground and the unit exist before any level is loaded.
class PuzzleTemplatesTest : public ::testing::Test {
 protected:
  PuzzleTemplatesTest() {
    RegisterGameTypes();
    fs::create_directories(root / "Level");
    // Only the templates played here are copied. A test that loads another one by name has to add
    // its file to this list.
    for (const char* name : {"T_PuzzleDigitLockDoor.json", "T_PuzzleDragPlank.json"}) {
      fs::copy_file(fs::path(TRICKPATH_TEST_DATA) / "Level" / name, root / "Level" / name,
                    fs::copy_options::overwrite_existing);
    }
    fs::copy(fs::path(TRICKPATH_ASSETS) / "Sound", root / "Sound", fs::copy_options::recursive);
    // The cache is cleared along with the change of root, so that nothing loaded earlier from the
    // other root is served in place of the scratch files.
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
    world.MakeGround(-9.f, 9.f, -3.4f);
    world.MakeUnit({-6.f, -3.4f});
  }
  // Puts the game's own root back before the members are destroyed, the scratch directory among
  // them, so later tests don't look for assets in a folder that is gone.
  ~PuzzleTemplatesTest() override {
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Resources::ClearCache();
  }

  // Loads the template as a level; its root, or null.
  engine::GameObject* Load(const std::string& name) {
    // The name is registered first, and the id that comes back is what LoadLevel takes. The frame
    // lets the new level start before its objects are looked up.
    const LevelData data = world.ctrl->AddLevelData(name);
    world.ctrl->LoadLevel(data.id, nullptr);
    world.Frames(1);
    GameLevel* level = world.ctrl->curGameLevel.get();
    return level ? level->gameObject() : nullptr;
  }
  // Gives null for an unknown path. The tests below use most results without a check, so renaming
  // an object in a template shows up as a crash rather than a failed expectation.
  engine::GameObject* Find(engine::GameObject* level, const std::string& path) {
    engine::Transform* t = level->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // Takes two frames, one for the press and one for the release, because each injected event is
  // applied by the frame that follows it.
  void Tap(glm::vec2 world_) {
    world.Press(ScreenOf(world_));
    world.Release(ScreenOf(world_));
  }

  puzzletest::PuzzleWorld world;
  testsupport::ScratchDir scratch{"trickpath-puzzles"};
  // Must stay below scratch: members are built in the order they are declared, and this one reads
  // the path of the other.
  fs::path root = scratch.path();
};

TEST_F(PuzzleTemplatesTest, DigitLockOpensTheDoorAtThirtyNine) {
  engine::GameObject* level = Load("T_PuzzleDigitLockDoor");
  ASSERT_NE(level, nullptr);
  auto* lock = Find(level, "Lock")->GetComponent<LNumber>();
  ASSERT_NE(lock, nullptr);
  engine::GameObject* closed = Find(level, "DoorClosed");
  engine::GameObject* open = Find(level, "DoorOpen");
  // The text is split in two because two question marks followed by a closing bracket form a
  // trigraph, which a compiler that honours trigraphs would turn into a square bracket. Joining
  // the halves afterwards gives the intended text.
  EXPECT_EQ(lock->textMesh->text,
            "(?"
            "?)")
      << "the template's text until the first press";

  // The button at x = -2 steps the first digit and the one at x = 2 the second. Both start unset,
  // so four taps give 3, nine give 8, and only the tenth reaches 9 and opens the door.
  for (int i = 0; i < 4; ++i) Tap({-2.f, 0.f});
  EXPECT_EQ(lock->number1, 3);
  EXPECT_EQ(lock->textMesh->text, "(3?)");
  for (int i = 0; i < 9; ++i) Tap({2.f, 0.f});
  EXPECT_TRUE(closed->activeSelf());
  EXPECT_FALSE(open->activeSelf());
  Tap({2.f, 0.f});
  EXPECT_EQ(lock->textMesh->text, "(39)");
  EXPECT_TRUE(lock->isFinish);
  EXPECT_FALSE(closed->activeSelf());
  EXPECT_TRUE(open->activeSelf());
  world.Frames(1);
  // A count of one shows that the sound is found under the scratch root and that opening plays it
  // once.
  EXPECT_EQ(world.CountSound("Sound/OpenDoor"), 1);
}

// The plank starts at x = -3 and slides only along x between -3 and 2.
TEST_F(PuzzleTemplatesTest, PlankSlidesBetweenItsLimits) {
  engine::GameObject* level = Load("T_PuzzleDragPlank");
  ASSERT_NE(level, nullptr);
  engine::Transform* plank = Find(level, "Plank")->transform();
  // The grab point is half a unit left of the plank's centre, and that distance is kept for the
  // whole drag. Moving the pointer to -1.5 puts the plank at -1, and the pointer's change in y is
  // ignored.
  world.Press(ScreenOf({-3.5f, -3.5f}));
  world.MoveTo(ScreenOf({-1.5f, -2.f}));
  EXPECT_NEAR(plank->position().x, -1.f, 1e-3f);
  EXPECT_NEAR(plank->position().y, -3.5f, 1e-4f);
  // The pointer goes far past the limit, where the plank would be at 8.5, and the plank stops at
  // 2. The move to -8 tests the other end in the same way.
  world.MoveTo(ScreenOf({8.f, -3.5f}));
  EXPECT_NEAR(plank->position().x, 2.f, 1e-3f);
  world.MoveTo(ScreenOf({-8.f, -3.5f}));
  EXPECT_NEAR(plank->position().x, -3.f, 1e-3f);
  // After both stops the plank is at 0.5 for a pointer at 0, so being held at a limit does not
  // shift the grab distance.
  world.MoveTo(ScreenOf({0.f, -3.5f}));
  world.Release(ScreenOf({0.f, -3.5f}));
  EXPECT_NEAR(plank->position().x, 0.5f, 1e-3f);
}

// Every piece, NPC and prop loads from data with the fields and hook operations level
// authors use; a wrong data name or an unregistered field fails here.
TEST_F(PuzzleTemplatesTest, EveryComponentLoadsFromDataWithItsFields) {
  // References are written as "#Name" for an object, or "#Name:Type" for one of its components,
  // and point both forwards and backwards in the tree: Drags names Locks, which comes later. Many
  // fields share a target, since only the loading is tested and not the play. An event entry names
  // a target and a method, with an argument where the method takes one.
  const char* kTemplate = R"({ "name": "T_AllPieces",
    "components": [ { "type": "GameLevel" } ],
    "children": [
      { "name": "Door" }, { "name": "Target", "active": false },
      { "name": "B0", "components": [ { "type": "BoxCollider2D" }, { "type": "TriggerOnMouseDown" },
                                       { "type": "SpriteRenderer" } ] },
      { "name": "Text", "components": [ { "type": "TextMesh" } ] },
      { "name": "Drags", "components": [
          { "type": "DragObject", "edgeLeftX": -1, "edgeRightX": 1 },
          { "type": "DragObjectY", "edgeBottomY": -2, "edgeTopY": 2 },
          { "type": "DragObjectAdvance", "closed": false },
          { "type": "DragClock", "needRounds": 2, "triggerEventCount": 1, "hourObject": "#Door", "minuteObject": "#Target",
            "m_voidEvent": [ { "target": "#Drags:DragObjectAdvance", "method": "Close" } ],
            "m_TriggerHourEvent": [ { "target": "#Locks:L4Button", "method": "AddNumber", "arg": 2 } ] } ] },
      { "name": "Locks", "components": [
          { "type": "L4Button", "normalColor": [0.2, 0.2, 0.2, 1], "activeColor": [1, 1, 0, 1],
            "bigSRList": ["#B0"], "smaSRList": ["#B0"], "targetNum1": 2, "targetNum2": 2, "targetNum3": 2,
            "targetNum4": 2, "doorObject": "#Door", "targetObject": "#Target" },
          { "type": "L9ClickButton", "normalColor": [0, 0, 0, 1], "btnList": ["#B0"], "imageList": ["#B0"],
            "doorObject": "#Door", "targetObject": "#Target" },
          { "type": "LNumber", "textMesh1": "#Text", "textMesh2": "#Text", "textMesh": "#Text",
            "targetNumber1": 1, "targetNumber2": 2, "tempStr": "{0}-{1}", "doorObject": "#Door", "targetObject": "#Target" },
          { "type": "LTime", "tm1": "#Text", "tm2": "#Text", "tm3": "#Text", "tm4": "#Text",
            "doorObject": "#Door", "targetObject": "#Target" } ] },
      { "name": "Timed", "components": [
          { "type": "L_3IceItem", "needTime": 3, "triggerEvent": [ { "target": "#Timed:MoreTime", "method": "StartTimer" } ] },
          { "type": "L_3Ice", "bigIce": "#Timed", "middleIce": "#Timed", "smallIce": "#Timed" },
          { "type": "MoreTime", "delayTime": 4, "cdRoot": "#Target", "cdText": "#Text",
            "timeOutEvent": [ { "target": "#Timed:L_Puzzle", "method": "AddRotate", "arg": 1 } ] },
          { "type": "ShakePhoneLevelItem", "rig2D": "#Props", "boxCoolider2D": "#B0" },
          { "type": "ShakePhoneLevelCtrl", "itemList": ["#Timed"] },
          { "type": "L_Puzzle", "tsfList": ["#Door", "#Target", "#Text", "#B0"],
            "rightEvent": [ { "target": "#Props:BrokenBrick", "method": "Broken" } ] } ] },
      { "name": "Props", "components": [
          { "type": "Rigidbody2D" },
          { "type": "BrickPrice", "m_rigidbody2D": "#Props", "desTime": 2 },
          { "type": "BrokenBrick", "priceList": ["#Props"], "velList": [[1, 2]] },
          { "type": "AdjustPosition", "ePosition": "RIGHT", "offset": [-1, 0, 0] },
          { "type": "GizmosSphere", "color": [1, 0, 0, 1], "size": 2 } ] },
      { "name": "Npc", "active": false, "components": [
          { "type": "Rigidbody2D" }, { "type": "BoxCollider2D" },
          { "type": "NPCMovement", "m_JumpTimeGap": [1, 2], "m_TurnTimeGap": [3, 4], "m_IdleSpeedXRange": [-0.5, 0.5],
            "m_AimTargetDistance": 1, "m_MovementZone": "#B0", "m_Target": "#Door", "m_MoveSpeed": 5 },
          { "type": "NPCMove", "moveDirection": 1 },
          { "type": "NPCAnimation", "m_MovingKey": "Walk" } ] } ] })";
  // The second argument is only a name for the text, as no file is read.
  engine::TemplateLoadResult r = engine::TemplateLoader::LoadText(kTemplate, "T_AllPieces.json");
  // Reports each load error as its own failure without stopping, so one run lists all the wrong
  // names at once.
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
  ASSERT_NE(r.root, nullptr);
  // The load result owns the tree until it is moved into the scene here, so r.root must not be
  // used after this line.
  engine::GameObject* level = engine::GameObject::Adopt(std::move(r.root), nullptr);
  auto* lights = Find(level, "Locks")->GetComponent<L9ClickButton>();
  // The size alone is not enough: an entry whose reference did not resolve could still take up a
  // place, so the pointer is checked as well.
  ASSERT_EQ(lights->btnList.size(), 1u);
  EXPECT_NE(lights->btnList[0].get(), nullptr) << "a TriggerOnMouseDown is a press trigger";
  EXPECT_EQ(Find(level, "Props")->GetComponent<AdjustPosition>()->ePosition,
            EAdjustPosition::RIGHT);
  auto* npc = Find(level, "Npc")->GetComponent<NPCMovement>();
  // These values are the ones written in the text for the Npc object, which stays inactive, and no
  // frame runs after the load.
  EXPECT_EQ(npc->m_TurnTimeGap, glm::vec2(3.f, 4.f));
  EXPECT_FLOAT_EQ(npc->m_MoveSpeed, 5.f) << "the inherited BaseMovement fields load too";
}

}  // namespace
