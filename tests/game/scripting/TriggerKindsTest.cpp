// Trigger kinds: contact sides and names, counters, the traffic light, timers,
// shaking, pointer triggers and the play- and pause-screen subscriptions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/scripting/TriggerCollisionAdv.h"
#include "game/scripting/TriggerCollisionBottom.h"
#include "game/scripting/TriggerCollisionExit.h"
#include "game/scripting/TriggerCollisionLeft.h"
#include "game/scripting/TriggerCollisionRight.h"
#include "game/scripting/TriggerCounter.h"
#include "game/scripting/TriggerLight.h"
#include "game/scripting/TriggerOnDisable.h"
#include "game/scripting/TriggerOnEnable.h"
#include "game/scripting/TriggerOnMouseDown.h"
#include "game/scripting/TriggerOnMousePress.h"
#include "game/scripting/TriggerOnMoveLeft.h"
#include "game/scripting/TriggerOnMoveRight.h"
#include "game/scripting/TriggerOnPause.h"
#include "game/scripting/TriggerOnPausePanelHide.h"
#include "game/scripting/TriggerOnPlayJump.h"
#include "game/scripting/TriggerOnShake.h"
#include "game/scripting/TriggerTimer.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

// Most tests here call the contact and pointer methods of a trigger directly, so that the input is
// exact; frames are run where start-up, delays or physics matter. `fired` is shared by every
// trigger that MakeTrigger creates, so tests with several triggers add counters of their own.
class TriggerKindsTest : public ::testing::Test {
 protected:
  template <typename T>
  T* MakeTrigger(const std::string& name = "Trigger", glm::vec3 at = glm::vec3(0.f)) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    T* trigger = object->AddComponent<T>();
    // Listens to the base void hook only. Hooks that a kind adds, such as those of the press
    // trigger, have to be connected by the test.
    fired.Listen(trigger->m_voidEvent);
    return trigger;
  }
  // An object with a sensor collider, as an overlap partner.
  engine::BoxCollider2D* MakeOther(const std::string& name, glm::vec3 at) {
    // Only the name and the position of this object matter to the tests, which hand its collider
    // to the trigger themselves.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    return object->AddComponent<engine::BoxCollider2D>();
  }
  engine::InputSystem& Input() { return *world.engine.Find<engine::InputSystem>(); }

  ToolboxWorld world;
  HookCounter fired;
};

// The four flags are written to the trigger before the contact, and `fires` is the expected
// outcome.
struct SideCase {
  glm::vec2 normal;
  bool top, bottom, left, right;
  bool fires;
};

TEST_F(TriggerKindsTest, SidedContactFiresOnlyForAxisNormalsOfEnabledSides) {
  // The normal is the one the receiver gets, pointing away from the side that was struck: a hit on
  // top gives (0, -1), one on the left side gives (1, 0). That is why (1, 0) fires with `left`
  // enabled and (-1, 0) with `right`. A corner hit fits no side, even with all four enabled, and a
  // deviation of 0.00001 from the axis is already too much.
  const std::vector<SideCase> cases = {
      {{0.f, 1.f}, false, true, false, false, true},     // defaults: bottom only
      {{1.f, 0.f}, false, true, false, false, false},    // a side hit with the defaults
      {{0.7f, 0.7f}, false, true, false, false, false},  // a corner never counts
      {{0.7f, 0.7f}, true, true, true, true, false},
      {{0.f, -1.f}, false, true, false, false, false},
      {{0.f, -1.f}, true, false, false, false, true},
      {{1.f, 0.f}, false, false, true, false, true},
      {{-1.f, 0.f}, false, false, false, true, true},
      {{-1.f, 0.f}, false, false, true, false, false},
      {{0.f, 0.99999f}, false, true, false, false, false},  // off the axis beyond the tolerance
  };
  auto* trigger = MakeTrigger<TriggerCollisionAdv>();
  for (const SideCase& c : cases) {
    trigger->canHitTop = c.top;
    trigger->canHitBottom = c.bottom;
    trigger->canHitLeft = c.left;
    trigger->canHitRight = c.right;
    // The same trigger is used for all cases and its count keeps growing, so each case looks at
    // the difference.
    const int before = fired.count;
    engine::Collision2D contact;
    contact.contacts.push_back({{0.f, 0.f}, c.normal});
    trigger->OnCollisionEnter2D(contact);
    EXPECT_EQ(fired.count - before, c.fires ? 1 : 0)
        << "normal (" << c.normal.x << ", " << c.normal.y << ") sides " << c.top << c.bottom
        << c.left << c.right;
  }
}

TEST_F(TriggerKindsTest, SidedContactReadsTheReceiversNormalFromPhysics) {
  // A trapdoor stomped from above gets (0, -1): the top side fires, the default does not.
  engine::GameObject* trapdoor = world.MakeGround(-1.f, 1.f, 0.f, "Trapdoor");
  auto* top = trapdoor->AddComponent<TriggerCollisionAdv>();
  top->canHitTop = true;
  top->canHitBottom = false;
  // Keeps the defaults, under which only the bottom side counts. Both triggers sit on one object
  // and get the same contact, so the difference in firing comes from their flags alone.
  auto* bottomOnly = trapdoor->AddComponent<TriggerCollisionAdv>();
  HookCounter topFired, bottomFired;
  topFired.Listen(top->m_voidEvent);
  bottomFired.Listen(bottomOnly->m_voidEvent);
  // The unit starts above the trapdoor and falls on it, so here the normal comes from physics and
  // confirms the direction that the table above assumes.
  world.MakeUnit({0.f, 1.f});
  world.Frames(30);
  EXPECT_EQ(topFired.count, 1);
  EXPECT_EQ(bottomFired.count, 0);
}

struct PlaceCase {
  std::string name;
  glm::vec3 otherAt;
  int bottomFires, leftFires, rightFires;
};

TEST_F(TriggerKindsTest, PositionalContactsTestNameAndSide) {
  // The three triggers stand at the origin and compare the other object's position with their own.
  // The axes are judged apart: (-1, -1) is both below and to the left and fires two triggers,
  // whereas (0, -1) has the same x and fires neither left nor right.
  const std::vector<PlaceCase> cases = {
      {"Unit", {0.f, -1.f, 0.f}, 1, 0, 0},   // straight below
      {"Unit", {0.f, 1.f, 0.f}, 0, 0, 0},    // from above: ignored by the bottom trigger
      {"Unit", {-1.f, -1.f, 0.f}, 1, 1, 0},  // below and to the left
      {"Unit", {2.f, 0.5f, 0.f}, 0, 0, 1},
      {"unit", {-1.f, -1.f, 0.f}, 0, 0, 0},  // names are case-sensitive
  };
  auto* bottom = MakeTrigger<TriggerCollisionBottom>("Bottom");
  auto* left = MakeTrigger<TriggerCollisionLeft>("Left");
  auto* right = MakeTrigger<TriggerCollisionRight>("Right");
  HookCounter b, l, r;
  b.Listen(bottom->m_voidEvent);
  l.Listen(left->m_voidEvent);
  r.Listen(right->m_voidEvent);
  for (const PlaceCase& c : cases) {
    engine::BoxCollider2D* other = MakeOther(c.name, c.otherAt);
    const int b0 = b.count, l0 = l.count, r0 = r.count;
    bottom->OnTriggerEnter2D(*other);
    left->OnTriggerEnter2D(*other);
    right->OnTriggerEnter2D(*other);
    EXPECT_EQ(b.count - b0, c.bottomFires) << c.name << " at " << c.otherAt.x << "," << c.otherAt.y;
    EXPECT_EQ(l.count - l0, c.leftFires) << c.name << " at " << c.otherAt.x << "," << c.otherAt.y;
    EXPECT_EQ(r.count - r0, c.rightFires) << c.name << " at " << c.otherAt.x << "," << c.otherAt.y;
    // Removed at once, so that partners of earlier cases do not pile up around the triggers.
    engine::SceneManager::Current().DestroyImmediate(other->gameObject());
  }
}

TEST_F(TriggerKindsTest, LeftAndRightIgnoreTheTemplatesLimitAndSolidContacts) {
  auto* left = MakeTrigger<TriggerCollisionLeft>("Left");
  left->triggerMaxCount = 1;
  // InitTrigger runs in the first frame and replaces the limit of 1 set above, so a limit given in
  // a template has no effect on this kind.
  world.Frames(1);  // InitTrigger
  EXPECT_EQ(left->triggerMaxCount, TriggerBase::kUnlimited);
  engine::Collision2D solid;
  // The partner stands to the left under the accepted name and would fire as an overlap, so the
  // missing firing is due to the contact being solid.
  solid.gameObject = MakeOther("Unit", {-1.f, 0.f, 0.f})->gameObject();
  left->OnCollisionEnter2D(solid);
  EXPECT_EQ(fired.count, 0);
}

TEST_F(TriggerKindsTest, ExitFiresForEitherNameAndLogsEveryEnding) {
  gametest::LogLines log;
  auto* exit = MakeTrigger<TriggerCollisionExit>();
  exit->targetName2 = "Box";
  // Three overlaps end: "Unit" matches the first name, "Box" the second and "Stone" neither.
  // Together with the solid contact of "Box" below that makes 3 firings, while "Stone" shows up
  // only in the log.
  for (const char* name : {"Unit", "Box", "Stone"}) exit->OnTriggerExit2D(*MakeOther(name, {}));
  engine::Collision2D solid;
  solid.gameObject = MakeOther("Box", {})->gameObject();
  exit->OnCollisionExit2D(solid);
  EXPECT_EQ(fired.count, 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "collider2D exit 2d Stone"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "collision exit 2d Box"), 1);
}

TEST_F(TriggerKindsTest, CounterFiresFromTheNeededCountOnward) {
  auto* counter = MakeTrigger<TriggerCounter>();
  counter->needCount = 3;
  // Runs the trigger's start-up before the counting begins, since initialising sets the count to
  // zero.
  world.Frames(1);
  std::vector<int> firedAfter;
  // Judge compares without adding. The count is still 0 against a need of 3, which gives the first
  // 0 in the list; the four additions then reach 1, 2, 3 and 4, and the last two fire.
  counter->Judge();
  firedAfter.push_back(fired.count);
  for (int i = 0; i < 4; ++i) {
    counter->AddCount1();
    firedAfter.push_back(fired.count);
  }
  EXPECT_EQ(firedAfter, (std::vector<int>{0, 0, 0, 1, 2}));
  // After this the count is 0 again and below the need of 3, so Judge adds nothing to the 2
  // firings so far.
  counter->Init();  // zeroes the count again
  counter->Judge();
  EXPECT_EQ(fired.count, 2);
}

TEST_F(TriggerKindsTest, CounterWithNeedZeroFiresOnTheFirstJudge) {
  // needCount is left at its default of 0, which a count of 0 already meets.
  auto* counter = MakeTrigger<TriggerCounter>();
  world.Frames(1);
  counter->Judge();
  EXPECT_EQ(fired.count, 1);
}

TEST_F(TriggerKindsTest, LightRunsRedYellowGreenThenFires) {
  auto* light = MakeTrigger<TriggerLight>();
  // One second a lamp is 30 frames, so the checks below fall at about 2, 32 and 62 frames into the
  // run, each shortly after a change of lamp.
  light->redTime = light->yellowTime = light->greenTime = 1.f;
  auto lamp = [](const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
  };
  light->redSprite = lamp("Red");
  light->yellowSprite = lamp("Yellow");
  light->greenSprite = lamp("Green");
  world.Frames(1);  // Start: the run begins
  // Read after the frame in which the run began; the bounds at the end are measured from here.
  const double started = engine::Time::time();
  world.Frames(2);
  EXPECT_EQ(light->redSprite->color, TriggerLight::kRedOn);
  EXPECT_EQ(light->yellowSprite->color, TriggerLight::kYellowDim);
  EXPECT_EQ(light->greenSprite->color, TriggerLight::kGreenDim);
  world.Frames(30);
  EXPECT_EQ(light->redSprite->color, TriggerLight::kRedDim);
  EXPECT_EQ(light->yellowSprite->color, TriggerLight::kYellowOn);
  world.Frames(30);
  EXPECT_EQ(light->yellowSprite->color, TriggerLight::kYellowDim);
  EXPECT_EQ(light->greenSprite->color, TriggerLight::kGreenOn);
  EXPECT_EQ(fired.count, 0);
  // Brings the run to 102 frames, or 3.4 s, safely past the end of the green phase.
  world.Frames(40);
  ASSERT_EQ(fired.count, 1);
  const double after = fired.lastTime - started;
  EXPECT_GE(after, 3.0 + 1.0 / 30 - 1e-6) << "three lamp times plus the first frame";
  // Each of the three waits ends on a frame boundary and may overshoot, so up to three frames are
  // allowed on top of the 3 s.
  EXPECT_LE(after, 3.0 + 3.0 / 30 + 1e-6);
}

TEST_F(TriggerKindsTest, TimerFiresOnceAfterInitAndInitReplacesThePendingSchedule) {
  auto* timer = MakeTrigger<TriggerTimer>();
  timer->delayTime = 1.f;
  world.Frames(1);
  const double started = engine::Time::time();
  world.Frames(15);
  // Called after 15 frames, 0.5 s into a delay of 1 s. The old schedule would be due at about 1.0
  // s after the start, the new one at about 1.5 s.
  timer->Init();  // half-way: the new schedule replaces the old one
  const double reinit = engine::Time::time();
  // Two more seconds cover both due times, so a count of 1 shows that the old schedule is gone,
  // and the bound of 1.2 below shows that the later one fired.
  world.Frames(60);
  ASSERT_EQ(fired.count, 1);
  EXPECT_GT(fired.lastTime - started, 1.2);
  EXPECT_NEAR(fired.lastTime - reinit, 1.0, 1.0 / 30 + 1e-6);
}

TEST_F(TriggerKindsTest, EnableAndDisableTriggersFireAfterTheirDelayEachTime) {
  auto* onEnable = MakeTrigger<TriggerOnEnable>("OnEnable");
  auto* onDisable = MakeTrigger<TriggerOnDisable>("OnDisable");
  onEnable->delayTime = 0.5f;
  onDisable->delayTime = 0.5f;
  HookCounter enabledFired, disabledFired;
  enabledFired.Listen(onEnable->m_voidEvent);
  disabledFired.Listen(onDisable->m_voidEvent);
  // 20 frames are about 0.67 s, enough for the delay of 0.5 s. The same wait follows each change
  // below.
  world.Frames(20);
  EXPECT_EQ(enabledFired.count, 1) << "the first enabling counts";
  EXPECT_EQ(disabledFired.count, 0);

  onEnable->set_enabled(false);
  // This trigger starts its delay when it is switched off, so the pending firing has to survive
  // while the component is disabled.
  onDisable->set_enabled(false);
  world.Frames(20);
  EXPECT_EQ(enabledFired.count, 1);
  EXPECT_EQ(disabledFired.count, 1) << "fires while switched off";

  onEnable->set_enabled(true);
  world.Frames(20);
  EXPECT_EQ(enabledFired.count, 2);
}

TEST_F(TriggerKindsTest, DestroyedTimerTriggerFiresNothing) {
  auto* onDisable = MakeTrigger<TriggerOnDisable>();
  onDisable->delayTime = 0.2f;
  world.Frames(1);
  engine::SceneManager::Current().Destroy(onDisable->gameObject());
  // 15 frames are 0.5 s, well past the delay of 0.2 s, so a schedule that outlived its object
  // would have fired by now.
  world.Frames(15);
  EXPECT_EQ(fired.count, 0);
}

// A reading, the value it is compared with, and the firings expected from it.
struct ShakeCase {
  float accelerationY;
  float baseline;
  int firings;  // over three frames
};

TEST_F(TriggerKindsTest, ShakeFiresEveryFrameAboveTheBaseline) {
  // What counts is the reading minus the baseline, and it has to exceed 1.5: 2.6 over 1 is 1.6 and
  // fires, 2.4 over 1 is 1.4 and does not, and exactly 1.5 is not enough. The sign matters too, as
  // -3 over 0 stays silent. There is no pause after a firing, so three frames above the limit give
  // 3.
  const std::vector<ShakeCase> cases = {{2.f, 0.f, 3},  {1.5f, 0.f, 0}, {1.4f, 0.f, 0},
                                        {2.6f, 1.f, 3}, {2.4f, 1.f, 0}, {-3.f, 0.f, 0}};
  auto* shake = MakeTrigger<TriggerOnShake>();
  for (const ShakeCase& c : cases) {
    shake->oldY = c.baseline;
    Input().SetAcceleration({0.f, c.accelerationY, 0.f});
    const int before = fired.count;
    world.Frames(3);
    EXPECT_EQ(fired.count - before, c.firings)
        << "y " << c.accelerationY << " over baseline " << c.baseline;
  }
  // Holds the latest reading, which is that of the last case, even though it did not fire.
  EXPECT_FLOAT_EQ(shake->tempY, -3.f);
  EXPECT_EQ(Input().vibrateCount(), 0) << "only the key vibrates";
}

TEST_F(TriggerKindsTest, SKeyFiresOnceAndVibrates) {
  MakeTrigger<TriggerOnShake>();
  // Lets the trigger start before the key goes down, as only the frame of the key's change counts.
  world.Frames(1);
  Input().InjectKey("S", true);
  world.Frames(3);  // held: fires only in the frame it went down
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(Input().vibrateCount(), 1);
}

TEST_F(TriggerKindsTest, PointerDownFiresAndPressDrivesItsOwnHooks) {
  auto* down = MakeTrigger<TriggerOnMouseDown>("Down");
  // The trigger has to report that it takes pointer events; the calls below go to it directly and
  // would work without that.
  EXPECT_TRUE(down->HandlesPointerEvents());
  engine::PointerEventData pointer;
  down->OnPointerDown(pointer);
  EXPECT_EQ(fired.count, 1);

  auto* press = MakeTrigger<TriggerOnMousePress>("Press");
  HookCounter entered, held, left;
  entered.Listen(press->m_EnterEvent);
  held.Listen(press->m_PressEvent);
  left.Listen(press->m_ExitEvent);
  world.Frames(1);
  // For a finger, entering the object counts as pressing it, with no button state to look at; the
  // mouse differs, as the next test shows.
  pointer.pointerId = 0;  // a finger
  press->OnPointerDown(pointer);
  // Three held frames here and one after the later entry make the 4 expected below. The two frames
  // after the release must add none.
  world.Frames(3);
  press->OnPointerUp(pointer);
  world.Frames(2);
  press->OnPointerEnter(pointer);
  world.Frames(1);
  press->OnPointerExit(pointer);
  world.Frames(1);
  EXPECT_EQ(entered.count, 2);
  EXPECT_EQ(held.count, 4) << "one per frame while pressed";
  EXPECT_EQ(left.count, 2);
  // The single firing is that of the pointer-down trigger above. MakeTrigger connected the press
  // trigger to the same counter, so any use of its base hook would raise it.
  EXPECT_EQ(fired.count, 1) << "the press trigger never uses the base hooks";
}

// Level 29's word plates on a desktop: the mouse must press them; passing over them
// with the button up steers nothing.
TEST_F(TriggerKindsTest, MousePressNeedsTheButtonNotAHover) {
  auto* press = MakeTrigger<TriggerOnMousePress>("Press");
  HookCounter entered, held, left;
  entered.Listen(press->m_EnterEvent);
  held.Listen(press->m_PressEvent);
  left.Listen(press->m_ExitEvent);
  world.Frames(1);
  engine::PointerEventData mouse;
  mouse.pointerId = engine::PointerEventData::kMouseLeftId;
  // The button is up by default in the event data, so this entry is a plain hover. The three
  // frames that follow would expose a hold that started anyway.
  press->OnPointerEnter(mouse);
  world.Frames(3);
  press->OnPointerExit(mouse);
  EXPECT_FALSE(press->isPress);
  EXPECT_EQ(entered.count + held.count + left.count, 0) << "a hover steered the unit";

  mouse.pressed = true;
  press->OnPointerDown(mouse);
  world.Frames(2);
  press->OnPointerUp(mouse);
  mouse.pressed = false;
  // The release has already ended the press, so leaving the plate afterwards must not fire the
  // exit hook a second time.
  press->OnPointerExit(mouse);
  EXPECT_EQ(entered.count, 1);
  EXPECT_EQ(held.count, 2);
  EXPECT_EQ(left.count, 1) << "let go once";

  mouse.pressed = true;  // the button held down elsewhere, then moved onto the plate
  press->OnPointerEnter(mouse);
  EXPECT_TRUE(press->isPress);
}

// One row for each screen control. `add` attaches the trigger kind and returns it as its base, so
// that one loop can handle all kinds; `press` works the control it listens to.
struct ScreenCase {
  const char* name;
  std::function<TriggerBase*(engine::GameObject*)> add;
  std::function<void(ToolboxWorld&)> press;
};

TEST_F(TriggerKindsTest, ScreenTriggersListenOnlyWhileEnabled) {
  // The screens have to exist before any trigger is added, because the triggers subscribe to their
  // controls.
  world.MakeScreens();
  const std::vector<ScreenCase> cases = {
      {"left", [](engine::GameObject* o) { return o->AddComponent<TriggerOnMoveLeft>(); },
       [](ToolboxWorld& w) { w.playPanel->leftButtonPress->PressDown(); }},
      {"right", [](engine::GameObject* o) { return o->AddComponent<TriggerOnMoveRight>(); },
       [](ToolboxWorld& w) { w.playPanel->rightButtonPress->PressDown(); }},
      {"jump", [](engine::GameObject* o) { return o->AddComponent<TriggerOnPlayJump>(); },
       [](ToolboxWorld& w) { w.playPanel->jumpButtonDown->PressDown(); }},
      {"pause", [](engine::GameObject* o) { return o->AddComponent<TriggerOnPause>(); },
       [](ToolboxWorld& w) { w.playPanel->buttonPause->onClick.Invoke(); }},
      {"pause hide",
       [](engine::GameObject* o) { return o->AddComponent<TriggerOnPausePanelHide>(); },
       [](ToolboxWorld& w) { w.pausePanel->Hide(); }},
  };
  for (const ScreenCase& c : cases) {
    engine::GameObject* holder = engine::GameObject::Create(std::string("Trigger ") + c.name);
    TriggerBase* trigger = c.add(holder);
    HookCounter counter;
    counter.Listen(trigger->m_voidEvent);
    // No frame has run since the trigger was added, so it must already have subscribed while it
    // was being attached and enabled.
    c.press(world);
    EXPECT_EQ(counter.count, 1) << c.name << ": one firing per press";
    trigger->set_enabled(false);
    c.press(world);
    EXPECT_EQ(counter.count, 1) << c.name << ": disabled, not listening";
    // Exactly one more firing is expected, which also rules out that enabling again leaves the
    // trigger subscribed twice.
    trigger->set_enabled(true);
    c.press(world);
    EXPECT_EQ(counter.count, 2) << c.name << ": listening again";
    engine::SceneManager::Current().DestroyImmediate(holder);
    // The counter is still in scope here, so a listener left behind by the destroyed trigger would
    // be counted.
    c.press(world);
    EXPECT_EQ(counter.count, 2) << c.name << ": a destroyed trigger leaves no listener";
  }
  // A leftover subscription might not fire and so escape the counts above; the lists of the left
  // control and the pause screen are therefore checked to be empty.
  EXPECT_EQ(world.playPanel->leftButtonPress->OnDownEvent.listenerCount(), 0u);
  EXPECT_EQ(world.pausePanel->EventOnHide.listenerCount(), 0u);
}

}  // namespace
