// Object and scene events: spawning, shaking, sounds, play buttons, camera turns,
// switches, parent changes, the teleport cycle, the two-event cycle, StartHide and
// ZLevelEditor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ComfortSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "game/character/GameCamera.h"
#include "game/scripting/EventCreateObject.h"
#include "game/scripting/EventObjectShake.h"
#include "game/scripting/EventPlayAudio.h"
#include "game/scripting/EventPlayBtnCtrl.h"
#include "game/scripting/EventRotateCamera.h"
#include "game/scripting/EventSetCollider.h"
#include "game/scripting/EventSetParent.h"
#include "game/scripting/EventSetPosition.h"
#include "game/scripting/EventSetRigidbody.h"
#include "game/scripting/EventTwoEventCycle.h"
#include "game/scripting/NewBehaviourScript.h"
#include "game/scripting/StartHide.h"
#include "game/scripting/ZLevelEditor.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
  return glm::length(a - b) < tolerance;
}

class SceneEventsTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Make(const std::string& name = "Event") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // Makes an empty object that serves as a marker in the world. The object owns the returned
  // transform.
  engine::Transform* Point(const std::string& name, glm::vec3 at) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform()->SetPosition(at);
    return point->transform();
  }

  ToolboxWorld world;
};

TEST_F(SceneEventsTest, SetPositionCyclesThroughThePoints) {
  // The unit is never passed to the teleport: SetPosition without an argument moves the current
  // unit.
  UnitMovement* unit = world.MakeUnit({0.f, 5.f});
  auto* teleport = Make<EventSetPosition>();
  teleport->TSF = {Point("P1", {1.f, 1.f, 0.f}), Point("P2", {2.f, 2.f, 0.f}),
                   Point("P3", {3.f, 3.f, 0.f})};
  std::vector<float> visited;
  // One call more than there are points, so the last one has to wrap round to the first.
  for (int i = 0; i < 4; ++i) {
    teleport->SetPosition();
    visited.push_back(unit->transform()->position().x);
  }
  EXPECT_EQ(visited, (std::vector<float>{1.f, 2.f, 3.f, 1.f}));

  engine::Transform* box = Point("Box", {});
  teleport->index = 7;  // out of range: starts again at the first point
  // This overload moves the given transform instead of the unit. Index 7 is treated as 0, the box
  // goes to P1, and the index then advances to 1.
  teleport->SetPosition(box);
  EXPECT_TRUE(Near(box->position(), {1.f, 1.f, 0.f}));
  EXPECT_EQ(teleport->index, 1);
}

TEST_F(SceneEventsTest, SetPositionWithAnEmptyListWarnsAndMovesNothing) {
  gametest::LogLines log;
  UnitMovement* unit = world.MakeUnit({4.f, 0.f});
  const glm::vec3 before = unit->transform()->position();
  auto* teleport = Make<EventSetPosition>("Teleport");
  teleport->SetPosition();
  EXPECT_EQ(unit->transform()->position(), before);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "EventSetPosition on 'Teleport': TSF is empty; nothing moved"),
            1);
}

TEST_F(SceneEventsTest, TeleportedUnitStaysThereUnderPhysics) {
  world.MakeGround(-20.f, 20.f, 0.f);
  UnitMovement* unit = world.MakeUnit();
  world.Settle(unit);
  auto* teleport = Make<EventSetPosition>();
  teleport->TSF = {Point("Far", {10.f, 0.5f, 0.f})};
  teleport->SetPosition();
  // Gives physics time to write the body's position back to the transform; a teleport that the
  // body did not follow would be undone here.
  world.Frames(10);
  EXPECT_NEAR(unit->transform()->position().x, 10.f, 0.01f);
}

TEST_F(SceneEventsTest, TwoEventCycleAlternatesAndAnyOtherIndexIsInert) {
  auto* cycle = Make<EventTwoEventCycle>();
  std::string fired;
  cycle->m_voidOneEvent.AddListener([&] { fired += "1"; });
  cycle->m_voidTwoEvent.AddListener([&] { fired += "2"; });
  // Index 0 fires the first hook and moves on to 1; index 1 fires the second and returns to 0.
  // Three calls therefore give 1, 2, 1 and leave the index at 1.
  for (int i = 0; i < 3; ++i) cycle->TriggerEvent();
  EXPECT_EQ(fired, "121");
  EXPECT_EQ(cycle->curIndex, 1);
  // Matches neither hook, so nothing fires, and the index stays at 2 instead of wrapping back into
  // the cycle.
  cycle->curIndex = 2;
  for (int i = 0; i < 3; ++i) cycle->TriggerEvent();
  EXPECT_EQ(fired, "121");
  EXPECT_EQ(cycle->curIndex, 2);
}

// A game state and whether SetParent may attach the unit in it.
struct ParentCase {
  EGameState state;
  bool attached;
};

TEST_F(SceneEventsTest, ParentChangesOnlyInTheGameState) {
  // The Game case comes first and detaches the unit again at its end, so the refused states start
  // with a unit that has no parent.
  const std::vector<ParentCase> cases = {{EGameState::Game, true},
                                         {EGameState::GameOver, false},
                                         {EGameState::Menu, false},
                                         {EGameState::None, false}};
  UnitMovement* unit = world.MakeUnit({2.f, 3.f});
  // The offset makes a lost world position visible: keeping the local position instead would move
  // the unit from x = 2 to x = 7.
  engine::Transform* platform = Point("Platform", {5.f, 0.f, 0.f});
  auto* carrier = Make<EventSetParent>();
  carrier->parentTsf = platform;
  for (const ParentCase& c : cases) {
    world.ctrl->SetGameState(c.state);
    const glm::vec3 before = unit->transform()->position();
    carrier->SetParent();
    EXPECT_EQ(unit->transform()->parent() == platform, c.attached) << ToString(c.state);
    EXPECT_TRUE(Near(unit->transform()->position(), before)) << "world position kept";
    // Only the state that allowed attaching can test detaching: it is refused in GameOver, then
    // allowed once the state is Game again.
    if (c.attached) {
      world.ctrl->SetGameState(EGameState::GameOver);
      carrier->SetParentNull();
      EXPECT_EQ(unit->transform()->parent(), platform) << "no detaching outside Game either";
      world.ctrl->SetGameState(EGameState::Game);
      carrier->SetParentNull();
      EXPECT_EQ(unit->transform()->parent(), nullptr);
      EXPECT_TRUE(Near(unit->transform()->position(), before));
    }
  }
}

TEST_F(SceneEventsTest, ParentChangesOfAGivenObjectAndOfAnUnparentedUnit) {
  UnitMovement* unit = world.MakeUnit();
  engine::Transform* holder = Point("Holder", {1.f, 0.f, 0.f});
  // Gives the unit a parent unrelated to the carrier, so that a call made for the box can be seen
  // to leave it alone.
  unit->transform()->SetParent(holder, true);
  auto* carrier = Make<EventSetParent>();
  carrier->parentTsf = Point("Platform", {});
  engine::Transform* box = Point("Box", {3.f, 0.f, 0.f});
  carrier->SetParent(box);
  EXPECT_EQ(box->parent(), carrier->parentTsf.get());
  EXPECT_EQ(unit->transform()->parent(), holder) << "a given object leaves the unit alone";
  carrier->SetParentNull(box);
  EXPECT_EQ(box->parent(), nullptr);
  // Detaches the unit although its parent is Holder and not the carrier's own parentTsf.
  carrier->SetParentNull();
  EXPECT_EQ(unit->transform()->parent(), nullptr);
  carrier->SetParentNull();  // no parent: nothing happens
  EXPECT_EQ(unit->transform()->parent(), nullptr);
}

// Adds a game camera with a current camera to turn. The turn component gets no reference to
// either.
class CameraEventsTest : public SceneEventsTest {
 protected:
  CameraEventsTest() {
    engine::GameObject* holder = engine::GameObject::Create("GameCamera");
    engine::Camera* camera =
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    holder->AddComponent<GameCamera>()->curCamera = camera;
    cameraTransform = camera->transform();
    turn = Make<EventRotateCamera>();
    world.Frames(1);
  }
  // Local angle in degrees about z, the axis the turns in these tests use.
  float RollZ() const { return cameraTransform->localEulerAngles().z; }

  engine::Transform* cameraTransform = nullptr;
  EventRotateCamera* turn = nullptr;
};

TEST_F(CameraEventsTest, Rotate180AndBackRestoresTheUprightCameraAtOnce) {
  turn->SetCameraRotate180();
  // No frame runs between the call and the check, so the turn has to be immediate and not a tween.
  EXPECT_NEAR(RollZ(), 180.f, 1e-3f);
  turn->SetCameraRotate0();
  // The length covers the three angles together, so a remainder on any axis would show.
  EXPECT_NEAR(glm::length(cameraTransform->localEulerAngles()), 0.f, 1e-3f);
  turn->V180 = {0.f, 0.f, 90.f};
  turn->SetCameraRotate180();
  EXPECT_NEAR(RollZ(), 90.f, 1e-3f) << "V180 is a field";
}

TEST_F(CameraEventsTest, RotateCameraTurnsOverTwoSeconds) {
  turn->rotateV3 = {0.f, 0.f, 90.f};
  turn->RotateCamera();
  // The turn takes 60 frames. After 31 it is a little past half, and the wide bounds leave the
  // shape of the motion open; after 62 it must be complete.
  world.Frames(31);
  EXPECT_GT(RollZ(), 5.f);
  EXPECT_LT(RollZ(), 85.f);
  world.Frames(31);
  EXPECT_NEAR(RollZ(), 90.f, 1e-2f);
}

TEST_F(SceneEventsTest, ColliderAndBodySwitchesLogWhenTheirTargetIsMissing) {
  gametest::LogLines log;
  auto* setCollider = Make<EventSetCollider>();
  auto* setBody = Make<EventSetRigidbody>();
  // With no target assigned, each switch logs an error and returns, so one line of each kind is
  // expected.
  setCollider->SetCollider(false);
  setBody->SetIsKinematic(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "mCollider is null"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "mRigidbody is null"), 1);

  engine::GameObject* crate = engine::GameObject::Create("Crate");
  setBody->mRigidbody = crate->AddComponent<engine::Rigidbody2D>();
  setCollider->mCollider = crate->AddComponent<engine::BoxCollider2D>();
  // The same components work once their targets are set; the switches act at once, without a
  // frame.
  setCollider->SetCollider(false);
  EXPECT_FALSE(setCollider->mCollider->enabled());
  setBody->SetIsKinematic(true);
  EXPECT_EQ(setBody->mRigidbody->bodyType(), engine::RigidbodyType2D::Kinematic);
  setBody->SetIsKinematic(false);
  EXPECT_EQ(setBody->mRigidbody->bodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(SceneEventsTest, CreateObjectSpawnsAnActiveCopyAtTheParentsOrigin) {
  engine::GameObject* original = engine::GameObject::Create("Coin");
  // Placed far from the slot, so a copy that kept the original's position would end up in the
  // wrong place.
  original->transform()->SetPosition({9.f, 9.f, 0.f});
  // An inactive original shows that the copy is activated on its own while the original stays as
  // it was.
  original->SetActive(false);
  auto* spawner = Make<EventCreateObject>();
  spawner->prefabObject = original;
  spawner->posTsf = Point("Slot", {2.f, -1.f, 0.f});
  engine::GameObject* made = spawner->Create();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, original);
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(made->transform()->parent(), spawner->posTsf.get());
  EXPECT_TRUE(Near(made->transform()->position(), {2.f, -1.f, 0.f}));
  EXPECT_FALSE(original->activeSelf());
}

TEST_F(SceneEventsTest, ShakeMovesTheTargetAndReturnsItAfterThreeTenths) {
  engine::Transform* target = Point("Shaken", {1.f, 2.f, 0.f});
  auto* shake = Make<EventObjectShake>();
  shake->targetObj = target->gameObject();
  shake->shakeV3 = {0.5f, 0.5f, 0.f};
  shake->Shake();
  // A tenth of a second into the shake. The check uses a tighter tolerance because a random offset
  // can be small.
  world.Frames(3);
  EXPECT_FALSE(Near(target->position(), {1.f, 2.f, 0.f}, 1e-4f));
  // Eleven frames in total, about 0.37 s, which is past the 0.3 s shake.
  world.Frames(8);
  EXPECT_TRUE(Near(target->position(), {1.f, 2.f, 0.f}));
}

// The comfort setting calms the shake (the same random path, a quarter as wide) but
// never stops it: levels that shake things still show them shaking.
TEST_F(SceneEventsTest, CalmShakingNarrowsTheShakeWithoutStoppingIt) {
  // Shakes a new target under the given setting and returns its greatest distance from the rest
  // position.
  auto widest = [&](bool calm) {
    ComfortSettings::SetReducedShake(calm);
    // The same seed gives both runs the same random sequence, so the results differ by the width
    // of the shake alone.
    engine::Random::Global().Seed(7);
    engine::Transform* target = Point(calm ? "Calm" : "Full", {1.f, 2.f, 0.f});
    auto* shake = Make<EventObjectShake>();
    shake->targetObj = target->gameObject();
    shake->shakeV3 = {0.5f, 0.5f, 0.f};
    shake->Shake();
    float most = 0.f;
    // Nine frames cover the 0.3 s the shake lasts.
    for (int i = 0; i < 9; ++i) {
      world.Frames(1);
      most = std::max(most, glm::length(target->position() - glm::vec3(1.f, 2.f, 0.f)));
    }
    return most;
  };
  const float full = widest(false);
  const float calm = widest(true);
  // The setting is static and outlives the test, so it is switched off again before the checks.
  ComfortSettings::SetReducedShake(false);
  EXPECT_GT(full, 0.05f);
  EXPECT_GT(calm, 0.f);
  // The calm shake is a quarter as wide; 0.3 leaves a small margin above 0.25.
  EXPECT_LT(calm, full * 0.3f);
}

TEST_F(SceneEventsTest, PlayAudioPlaysEveryVariantOnceUnlooped) {
  std::vector<engine::ClipStartedEvent> started;
  // The listener writes into the local vector by reference, so it has to be added before the first
  // sound is played.
  world.engine.Find<engine::AudioSystem>()->AddClipStartedListener(
      [&](const engine::ClipStartedEvent& e) { started.push_back(e); });
  auto* audio = Make<EventPlayAudio>();
  // Without an argument the component's own sound is used, which the list below expects to be
  // OpenDoor.
  audio->PlayLoop();
  audio->Play();
  audio->PlayLoop(SoundType::HitWall);
  audio->Play(std::string("Coin"));
  world.Frames(1);
  // An assertion that ends the test, because the loop below indexes clips by the size of started
  // and would read past its end if more sounds had begun.
  ASSERT_EQ(started.size(), 4u);
  const std::vector<std::string> clips = {"Sound/OpenDoor", "Sound/OpenDoor", "Sound/HitWall",
                                          "Sound/Coin"};
  for (std::size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(started[i].clipPath, clips[i]);
    // Holds for the PlayLoop calls as well: they too start their clip unlooped.
    EXPECT_FALSE(started[i].loop) << clips[i];
  }
}

TEST_F(SceneEventsTest, PlayButtonVisibilityGoesThroughThePlayScreen) {
  // The screens must exist first, because the component is given no button and reaches them
  // through the play screen.
  world.MakeScreens();
  auto* buttons = Make<EventPlayBtnCtrl>();
  buttons->CtrlAllBtn(false);
  EXPECT_FALSE(world.playPanel->jumpButton->activeSelf());
  EXPECT_FALSE(world.playPanel->leftButton->activeSelf());
  EXPECT_FALSE(world.playPanel->rightButton->activeSelf());
  // Brings back one button after the common switch; the right one must stay hidden.
  buttons->CtrlLeftBtn(true);
  EXPECT_TRUE(world.playPanel->leftButton->activeSelf());
  EXPECT_FALSE(world.playPanel->rightButton->activeSelf());
}

TEST_F(SceneEventsTest, StartHideAndSetActiveShowLaterObjects) {
  auto* hidden = Make<StartHide>("Secret");
  auto* shower = Make<NewBehaviourScript>();
  // StartHide hides its own object during this first frame, so the object is still active until
  // then.
  world.Frames(1);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  shower->SetActive(true);  // no obj: nothing
  shower->obj = hidden->gameObject();
  shower->SetActive(true);
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
}

TEST_F(SceneEventsTest, LevelEditorAidShowsMenusOrTheUnit) {
  for (bool test : {false, true}) {
    auto* editor = Make<ZLevelEditor>();
    editor->uiRoot = engine::GameObject::Create("UIRoot");
    editor->uiBG = engine::GameObject::Create("UIBG");
    editor->unit = engine::GameObject::Create("Unit");
    // The three objects start in the opposite of the expected state, so each check needs a real
    // change. With test false, for example, the menus start hidden and must be shown.
    editor->uiRoot->SetActive(test);
    editor->uiBG->SetActive(test);
    editor->unit->SetActive(!test);
    editor->test = test;
    world.Frames(1);
    EXPECT_EQ(editor->uiRoot->activeSelf(), !test);
    EXPECT_EQ(editor->uiBG->activeSelf(), !test);
    EXPECT_EQ(editor->unit->activeSelf(), test);
  }
}

}  // namespace
