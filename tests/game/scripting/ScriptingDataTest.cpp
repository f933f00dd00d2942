// The registered data names and fields: a level piece written the way templates are
// loads with every field set, and its hooks reach the registered operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "game/character/UnitMovement.h"
#include "game/scripting/ConditionActive.h"
#include "game/scripting/EventResult.h"
#include "game/scripting/TriggerCollision.h"
#include "support/ScratchDir.h"
#include "tests/game/character/GameWorld.h"

namespace {

// A reference such as "#L" names an object inside the piece, and "#:UnitMovement" a component on
// the piece's own root. Some fields are left out on purpose of the checks below, which expect
// targetName2 and downTime to keep their defaults.
constexpr const char* kPiece = R"({
  "name": "Piece",
  "components": [
    { "type": "UnitMovement", "isNpc": true, "m_Left0": "J", "m_Jump1": "K", "m_MoveSpeed": 5,
      "m_JumpCount": 2, "groundLayers": 256, "groundCheckLeft": "#L", "groundCheckRight": "#R",
      "m_OnJump": [ { "target": "#Flag", "method": "SetActive", "arg": false } ] },
    { "type": "BoxCollider2D" },
    { "type": "Rigidbody2D" },
    { "type": "TriggerCollision", "targetName": "Box", "triggerMaxCount": 1, "conditionType": "OR",
      "conditionList": ["#Cond"],
      "m_voidEvent": [ { "target": "#:UnitMovement", "method": "SetJumpCount", "arg": 0 } ] },
    { "type": "EventResult", "jump": [0, 3, 0], "jiumpTime": 0.4 }
  ],
  "children": [
    { "name": "L" }, { "name": "R" }, { "name": "Flag" },
    { "name": "Cond", "components": [ { "type": "ConditionActive", "targetObj": "#Flag" } ] }
  ]
})";

class ScriptingDataTest : public ::testing::Test {
 protected:
  ScriptingDataTest() {
    std::filesystem::create_directories(root / "Pieces");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "Pieces/Piece.json") << kPiece;
    engine::Resources::SetRoot(root);
    // Drops what was loaded under the previous root, so that a path is looked up in the scratch
    // directory.
    engine::Resources::ClearCache();
  }
  ~ScriptingDataTest() override {
    // The resource root is shared by the process and must point to the real assets again for later
    // tests. The scratch directory still exists here, since members are destroyed after this body.
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Resources::ClearCache();
  }

  gametest::GameWorld world;
  // Must stay above root, which is initialised from its path; members are built in the order of
  // their declaration.
  testsupport::ScratchDir scratch{"trickpath-char-data"};
  std::filesystem::path root = scratch.path();
};

TEST_F(ScriptingDataTest, APieceLoadsWithEveryFieldAndHook) {
  gametest::LogLines log;
  auto tpl = engine::Resources::Load<engine::Template>("Pieces/Piece");
  // A clean load logs nothing, so each line found here becomes a failure of its own that shows its
  // text.
  for (auto& [level, line] : log.lines) ADD_FAILURE() << line;
  ASSERT_NE(tpl, nullptr);
  engine::GameObject* piece = tpl->Instantiate();
  auto* unit = piece->GetComponent<UnitMovement>();
  auto* trigger = piece->GetComponent<TriggerCollision>();
  auto* result = piece->GetComponent<EventResult>();
  // The checks below use the three pointers without testing them again, so the test has to end
  // here if one is null.
  ASSERT_TRUE(unit && trigger && result);
  EXPECT_TRUE(unit->isNpc);
  EXPECT_EQ(unit->m_Left0, "J");
  EXPECT_EQ(unit->m_Jump1, "K");
  EXPECT_FLOAT_EQ(unit->m_MoveSpeed, 5.f);
  EXPECT_EQ(unit->groundLayers, 256);
  EXPECT_EQ(unit->groundCheckLeft.get(), piece->transform()->Find("L"));
  EXPECT_EQ(trigger->targetName, "Box");
  EXPECT_EQ(trigger->targetName2, "Unit");
  EXPECT_EQ(trigger->triggerMaxCount, 1);
  EXPECT_EQ(trigger->conditionType, EContitionType::OR);
  ASSERT_EQ(trigger->conditionList.size(), 1u);
  // The entry "#Cond" names an object, and the list must hold the condition component found on it.
  EXPECT_NE(dynamic_cast<ConditionActive*>(trigger->conditionList[0].get()), nullptr);
  EXPECT_FLOAT_EQ(result->jump.y, 3.f);
  EXPECT_FLOAT_EQ(result->jiumpTime, 0.4f);
  EXPECT_FLOAT_EQ(result->downTime, 0.1f);

  trigger->OnTrigger();  // the flag is active: the OR passes and the hook runs
  // The data sets the jump count to 2, so a value of 0 can come only from the hook's SetJumpCount
  // with argument 0.
  EXPECT_EQ(unit->m_JumpCount, 0);
  EXPECT_EQ(trigger->triggerCount, 1);
}

}  // namespace
