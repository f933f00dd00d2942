// The toolbox's data names: a piece that places every trigger kind and event with
// its fields set loads, and hooks reach the operations by their data names
// (including the one-name-per-form entries of overloaded operations).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Collision2D.h"
#include "game/scripting/EventMoveAddAdv.h"
#include "game/scripting/EventPlayAudio.h"
#include "game/scripting/EventSetParent.h"
#include "game/scripting/EventSetPosition.h"
#include "game/scripting/EventTweenPosition.h"
#include "game/scripting/EventTwoEventCycle.h"
#include "game/scripting/TriggerCollisionAdv.h"
#include "game/scripting/TriggerCounter.h"
#include "game/scripting/TriggerLight.h"
#include "game/scripting/TriggerOnShake.h"
#include "support/ScratchDir.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

// The piece is both the load check and the wiring that the test fires, so its numbers and those in
// the test change together. A target such as "#Cycle:EventTwoEventCycle" names an object of the
// piece and then the component on it, while "#P1" names the object alone. Three chains matter
// below: the sided contact drives Cycle, which takes turns calling two operations on Carrier; the
// counter drives Teleport, whose target 0 is P1; and the finish hook of Motion calls MoveAddX with
// 2.5.
constexpr const char* kPiece = R"({
  "name": "Toolbox",
  "components": [
    { "type": "TriggerCollisionAdv", "canHitTop": true, "canHitBottom": false, "triggerMaxCount": 2,
      "m_voidEvent": [ { "target": "#Cycle:EventTwoEventCycle", "method": "TriggerEvent" } ] },
    { "type": "TriggerCollisionBottom", "targetName": "Box" },
    { "type": "TriggerCollisionExit", "targetName2": "Box" },
    { "type": "TriggerCollisionLeft" }, { "type": "TriggerCollisionRight" },
    { "type": "TriggerCounter", "needCount": 2,
      "m_transformEvent": [ { "target": "#Teleport:EventSetPosition", "method": "SetPosition", "dynamic": true } ] },
    { "type": "TriggerLight", "redTime": 1, "yellowTime": 0.5, "greenTime": 2, "redSprite": "#Red" },
    { "type": "TriggerOnEnable", "delayTime": 1 }, { "type": "TriggerOnDisable", "delayTime": 2 },
    { "type": "TriggerTimer", "delayTime": 3 }, { "type": "TriggerOnMouseDown" },
    { "type": "TriggerOnMousePress", "m_PressEvent": [ { "target": "#Sound:EventPlayAudio", "method": "PlayByName", "arg": "Coin" } ] },
    { "type": "TriggerOnMoveLeft" }, { "type": "TriggerOnMoveRight" }, { "type": "TriggerOnPlayJump" },
    { "type": "TriggerOnPause" }, { "type": "TriggerOnPausePanelHide" },
    { "type": "TriggerOnShake", "oldY": 0.5, "minTriggerValue": 2 }
  ],
  "children": [
    { "name": "Red", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "P1", "position": [1, 2, 0] },
    { "name": "Motion", "components": [
        { "type": "EventMoveAdd", "moveAdd": [1, 2, 0], "speed": 4, "moveEase": "OutQuad",
          "m_FinishEvent": [ { "target": "#Motion:EventMoveAddAdv", "method": "MoveAddX", "arg": 2.5 } ] },
        { "type": "EventMoveAddAdv", "speed": 2 },
        { "type": "EventMoveTo", "targetObject": "#P1", "pos1": [1, 0, 0], "pos2": [0, 1, 0], "speed": 5 },
        { "type": "EventTweenPosition", "targetObject": "#P1", "starPos": [0, 0, 0], "endPos": [0, 3, 0],
          "forwardTime": 1, "backwardTime": 2, "forwardEase": "InQuad", "loop": true },
        { "type": "EventAwaysJump" }, { "type": "EventUnitCtrl" },
        { "type": "EventSetUnitControl", "mEnable": true } ] },
    { "name": "Sound", "components": [ { "type": "EventPlayAudio", "soundType": "HitWall" } ] },
    { "name": "Teleport", "components": [ { "type": "EventSetPosition", "TSF": ["#P1"], "index": 0 } ] },
    { "name": "Carrier", "components": [ { "type": "EventSetParent", "parentTsf": "#P1" } ] },
    { "name": "Cycle", "components": [ { "type": "EventTwoEventCycle",
        "m_voidOneEvent": [ { "target": "#Carrier:EventSetParent", "method": "SetUnitParent" } ],
        "m_voidTwoEvent": [ { "target": "#Carrier:EventSetParent", "method": "SetParentNull", "arg": null } ] } ] },
    { "name": "Scene", "components": [
        { "type": "EventCreateObject", "prefabObject": "#P1", "posTsf": "#Red" },
        { "type": "EventObjectShake", "shakeV3": [0.1, 0.2, 0], "targetObj": "#P1" },
        { "type": "EventPlayBtnCtrl" },
        { "type": "EventRotateCamera", "rotateV3": [0, 0, 45], "V180": [0, 0, 90] },
        { "type": "NewBehaviourScript", "obj": "#P1" },
        { "type": "EventSetCollider" }, { "type": "EventSetRigidbody" },
        { "type": "ZLevelEditor", "uiRoot": "#Red", "test": false } ] },
    { "name": "Hidden", "components": [ { "type": "StartHide" } ] }
  ]
})";

// Writes the piece into a scratch directory and points the resource loader there for the length of
// one test. The loader's root is shared by the whole process, so the destructor body puts the
// normal assets back. That body runs before the members are destroyed, so the loader has left the
// scratch directory by the time `scratch` goes.
class ToolboxDataTest : public ::testing::Test {
 protected:
  ToolboxDataTest() {
    std::filesystem::create_directories(root / "Pieces");
    std::ofstream(root / "Pieces/Toolbox.json") << kPiece;
    engine::Resources::SetRoot(root);
    // The cache is cleared after each change of root, so that a template loaded under the former
    // root cannot answer for the same path under the new one.
    engine::Resources::ClearCache();
  }
  ~ToolboxDataTest() override {
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Resources::ClearCache();
  }

  toolboxtest::ToolboxWorld world;
  testsupport::ScratchDir scratch{"trickpath-toolbox-data"};
  // Initialised from `scratch`, so it has to stay declared after it: members are built in the
  // order of their declaration.
  std::filesystem::path root = scratch.path();
};

// Loads the piece, compares a sample of its fields with the JSON, then fires three hooks by hand.
// No frame is stepped here, so what the checks see comes from direct calls and not from physics or
// a running tween.
TEST_F(ToolboxDataTest, EveryComponentLoadsWithItsFieldsAndHooks) {
  // The recorder has to exist before the load, since the loop below turns every line it caught, of
  // whatever level, into a failure. This is how an entry that loads with a complaint fails the
  // test even if no field check covers it.
  gametest::LogLines log;
  auto tpl = engine::Resources::Load<engine::Template>("Pieces/Toolbox");
  // An assertion and not an expectation, because the next steps dereference the template.
  ASSERT_NE(tpl, nullptr);
  for (auto& [level, line] : log.lines) ADD_FAILURE() << line;
  engine::GameObject* piece = tpl->Instantiate();

  auto* adv = piece->GetComponent<TriggerCollisionAdv>();
  EXPECT_TRUE(adv->canHitTop);
  EXPECT_FALSE(adv->canHitBottom);
  EXPECT_EQ(adv->triggerMaxCount, 2);
  EXPECT_EQ(piece->GetComponent<TriggerCounter>()->needCount, 2);
  auto* light = piece->GetComponent<TriggerLight>();
  EXPECT_FLOAT_EQ(light->greenTime, 2.f);
  // The piece gives only "#Red" here, without a component name. A set reference shows that the
  // name was resolved to the renderer on that child.
  EXPECT_NE(light->redSprite.get(), nullptr);
  EXPECT_FLOAT_EQ(piece->GetComponent<TriggerOnShake>()->minTriggerValue, 2.f);

  // The results of Find and GetComponent are used unchecked from here on, so renaming a child of
  // the piece crashes the test instead of failing it.
  engine::GameObject* motion = piece->transform()->Find("Motion")->gameObject();
  auto* pingPong = motion->GetComponent<EventTweenPosition>();
  EXPECT_EQ(pingPong->forwardEase, engine::Ease::InQuad);
  // The piece sets forwardEase but leaves backwardEase out, so this line checks that the default
  // stays and that the forward value did not spill over.
  EXPECT_EQ(pingPong->backwardEase, engine::Ease::Linear);
  EXPECT_TRUE(pingPong->loop);
  EXPECT_EQ(
      piece->transform()->Find("Sound")->gameObject()->GetComponent<EventPlayAudio>()->soundType,
      SoundType::HitWall);

  // Hooks reach the operations: a sided contact cycles the carrier, which parents the
  // unit (first form) and detaches it (object form with null).
  UnitMovement* unit = world.MakeUnit();
  engine::Collision2D hitTop;
  // The second pair is the normal. (0, -1) is what the struck object receives when it is hit from
  // above, and the piece enables the top side and disables the bottom one.
  hitTop.contacts.push_back({{0.f, 0.f}, {0.f, -1.f}});
  // The piece's triggerMaxCount of 2 leaves room for exactly the two contacts of this test; a
  // third would be refused.
  adv->OnCollisionEnter2D(hitTop);
  engine::Transform* p1 = piece->transform()->Find("P1");
  EXPECT_EQ(unit->transform()->parent(), p1);
  adv->OnCollisionEnter2D(hitTop);
  EXPECT_EQ(unit->transform()->parent(), nullptr);

  // The counter's transform hook teleports the unit (null argument) to P1.
  auto* counter = piece->GetComponent<TriggerCounter>();
  // needCount is 2, so the first call brings the count to 1 and fires nothing, and the second
  // reaches 2 and fires. The hook is wired as dynamic, so SetPosition gets the trigger's own null
  // and not a fixed argument.
  counter->AddCount1();
  counter->AddCount1();
  EXPECT_NEAR(glm::length(unit->transform()->position() - p1->position()), 0.f, 1e-4f);

  // The finish hook of the move calls MoveAddX with its fixed argument.
  motion->GetComponent<EventMoveAdd>()->m_FinishEvent.Invoke();
  EXPECT_EQ(motion->GetComponent<EventMoveAddAdv>()->moveAdd, glm::vec3(2.5f, 0.f, 0.f));
}

}  // namespace
