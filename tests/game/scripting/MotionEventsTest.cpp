// Motion events: moves by speed, moves between two points, the ping-pong, always-jump,
// unit control and the unit's enable switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/run/ScriptDriver.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/character/UnitAnimation.h"
#include "game/scripting/EventAwaysJump.h"
#include "game/scripting/EventMoveAdd.h"
#include "game/scripting/EventMoveAddAdv.h"
#include "game/scripting/EventMoveTo.h"
#include "game/scripting/EventSetUnitControl.h"
#include "game/scripting/EventTweenPosition.h"
#include "game/scripting/EventUnitCtrl.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

// The tests advance time in whole frames, so a measured duration can match its expected value only
// to within one of these.
constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

// Measures the distance between the points, so an error on any axis counts. Checks made in the
// middle of a move pass a wider tolerance.
bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
  return glm::length(a - b) < tolerance;
}

// gtest builds a new fixture for each test, so no objects or elapsed time carry over from one test
// to the next.
class MotionEventsTest : public ::testing::Test {
 protected:
  // Puts the component on a new object of its own. The name matters where a warning is checked,
  // because the message quotes it.
  template <typename T>
  T* Make(const std::string& name = "Mover") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // Frames until the hook has fired (at most `limit`); the game time it took.
  double TimeUntil(const HookCounter& counter, int limit = 300) {
    const double start = engine::Time::time();
    // The counter must still be at zero on entry, or the loop ends without running a frame. The
    // limit keeps a hook that never fires from hanging the test.
    for (int i = 0; i < limit && counter.count == 0; ++i) world.Frames(1);
    // Uses the time stored when the hook fired, not the clock after the loop.
    return counter.lastTime - start;
  }

  // As a base class member it is built before the constructors of the derived fixtures run, and
  // those already create objects in it.
  ToolboxWorld world;
};

// One move and its expected duration, which is the length of moveAdd divided by speed.
struct SpeedCase {
  glm::vec3 moveAdd;
  float speed;
  double seconds;
};

TEST_F(MotionEventsTest, MoveAddLastsDistanceOverSpeed) {
  // The vector (3, 4, 0) is 5 units long, so it takes 5 s at speed 1 and 2.5 s at speed 2. One
  // unit at speed 4 takes 0.25 s. The longest case needs about 150 frames, well inside the limit
  // of TimeUntil.
  const std::vector<SpeedCase> cases = {
      {{3.f, 4.f, 0.f}, 1.f, 5.0}, {{3.f, 4.f, 0.f}, 2.f, 2.5}, {{0.f, -1.f, 0.f}, 4.f, 0.25}};
  for (const SpeedCase& c : cases) {
    auto* move = Make<EventMoveAdd>();
    // Starting away from the origin shows that moveAdd is an offset and not a destination: the
    // first case must end at (4, 5, 0).
    move->transform()->SetPosition({1.f, 1.f, 0.f});
    move->moveAdd = c.moveAdd;
    move->speed = c.speed;
    HookCounter finished;
    // The counter has to listen before Play, so that the finish cannot be missed.
    finished.Listen(move->m_FinishEvent);
    move->Play();
    const double took = TimeUntil(finished);
    EXPECT_NEAR(took, c.seconds, kFrame + 1e-4) << "speed " << c.speed;
    EXPECT_TRUE(Near(move->transform()->position(), glm::vec3(1.f, 1.f, 0.f) + c.moveAdd));
  }
}

TEST_F(MotionEventsTest, MoveAddIsLinearByDefaultAndStopKillsWithoutFinishing) {
  auto* move = Make<EventMoveAdd>();
  move->moveAdd = {4.f, 0.f, 0.f};
  move->speed = 2.f;  // 2 s
  HookCounter finished;
  finished.Listen(move->m_FinishEvent);
  move->Play();
  world.Frames(30);  // 1 s
  EXPECT_NEAR(move->transform()->position().x, 2.f, 0.01f) << "half way after half the time";
  move->Stop();
  const float stoppedAt = move->transform()->position().x;
  // These 2 s are longer than the 1 s the move had left, so a move that was still alive would both
  // shift the object and fire the hook.
  world.Frames(60);
  EXPECT_FLOAT_EQ(move->transform()->position().x, stoppedAt);
  EXPECT_EQ(finished.count, 0);
}

TEST_F(MotionEventsTest, MoveAddRefusesANonPositiveSpeed) {
  // Has to exist before Play, since it gathers the lines logged during its lifetime.
  gametest::LogLines log;
  auto* move = Make<EventMoveAdd>();
  move->moveAdd = {1.f, 0.f, 0.f};
  // The duration is distance over speed, so zero has no usable result and the move must be refused
  // before it starts.
  move->speed = 0.f;
  move->Play();
  world.Frames(5);
  EXPECT_FLOAT_EQ(move->transform()->position().x, 0.f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "EventMoveAdd on 'Mover': speed 0 must be above 0; not moved"),
            1);
}

TEST_F(MotionEventsTest, MoveAddAdvSetsOneAxisAndIsInertWhileDisabled) {
  auto* adv = Make<EventMoveAddAdv>("Adv");
  // Filling the three axes first makes it visible that MoveAddX clears the other two instead of
  // changing x alone.
  adv->moveAdd = {5.f, 7.f, 9.f};
  adv->SetSpeed(10.f);
  // Sets the vector and starts the move by itself; no Play follows. Two units at speed 10 take 0.2
  // s, about 6 of the 20 frames below.
  adv->MoveAddX(2.f);
  EXPECT_EQ(adv->moveAdd, glm::vec3(2.f, 0.f, 0.f));
  world.Frames(20);
  EXPECT_TRUE(Near(adv->transform()->position(), {2.f, 0.f, 0.f}));

  // From here the same kind of call still replaces moveAdd, while the object must stay where the
  // first move left it.
  adv->set_enabled(false);
  adv->MoveAddY(3.f);
  world.Frames(20);
  EXPECT_EQ(adv->moveAdd, glm::vec3(0.f, 3.f, 0.f)) << "the value is set even though nothing moves";
  EXPECT_TRUE(Near(adv->transform()->position(), {2.f, 0.f, 0.f}));

  // The contrast to the disabled case above: in EventMoveAdd, Play does not depend on the enabled
  // flag.
  auto* plain = Make<EventMoveAdd>("Plain");
  plain->moveAdd = {1.f, 0.f, 0.f};
  plain->speed = 10.f;
  plain->set_enabled(false);
  plain->Play();
  world.Frames(10);
  EXPECT_TRUE(Near(plain->transform()->position(), {1.f, 0.f, 0.f}))
      << "the plain kind plays regardless";
}

TEST_F(MotionEventsTest, MoveToTakesDistanceOverSpeedInLocalSpace) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  // The offset parent separates local from world space: local x = 3 must come out as world x = 13.
  parent->transform()->SetPosition({10.f, 0.f, 0.f});
  engine::GameObject* target = engine::GameObject::Create("Target", parent->transform());
  auto* moveTo = Make<EventMoveTo>();
  moveTo->targetObject = target;
  moveTo->pos1 = {3.f, 0.f, 0.f};
  moveTo->pos2 = {0.f, -6.f, 0.f};
  moveTo->MoveToPos1();  // 3 units at 3 per second: 1 s
  // Just over half of the 30 frames the move needs. The loose bounds rule out both a jump to the
  // end and a move that has not begun.
  world.Frames(16);
  EXPECT_GT(target->transform()->localPosition().x, 0.2f);
  EXPECT_LT(target->transform()->localPosition().x, 2.9f);
  world.Frames(16);
  EXPECT_TRUE(Near(target->transform()->localPosition(), {3.f, 0.f, 0.f}));
  EXPECT_TRUE(Near(target->transform()->position(), {13.f, 0.f, 0.f}));
  // The distance is taken from where the target now stands, pos1, and not from its original place.
  moveTo->MoveToPos2();  // |(-3, -6)| = 6.7 units: about 2.24 s
  // The move needs about 67 frames, so the target is still on its way after 60 and has arrived
  // after 70.
  world.Frames(60);
  EXPECT_FALSE(Near(target->transform()->localPosition(), moveTo->pos2, 0.05f));
  world.Frames(10);
  EXPECT_TRUE(Near(target->transform()->localPosition(), moveTo->pos2));
}

// A platform that swings between x = -3 and x = 3. Each leg covers 6 units in 1 s, which is 30
// frames at 0.2 units per frame; the frame counts in the tests rest on this.
class PingPongTest : public MotionEventsTest {
 protected:
  PingPongTest() {
    pingPong = Make<EventTweenPosition>("PingPong");
    target = engine::GameObject::Create("Platform");
    pingPong->targetObject = target;
    pingPong->starPos = {-3.f, 0.f, 0.f};
    pingPong->endPos = {3.f, 0.f, 0.f};
    pingPong->forwardTime = 1.f;
    pingPong->backwardTime = 1.f;
  }
  // The platform has no parent, so its local position is also its world position.
  glm::vec3 At() const { return target->transform()->localPosition(); }

  EventTweenPosition* pingPong = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(PingPongTest, OnePlayGoesThereAndBackOnce) {
  gametest::LogLines log;
  pingPong->Play();
  EXPECT_TRUE(Near(At(), pingPong->starPos)) << "the first play snaps to the start";
  world.Frames(30);
  EXPECT_TRUE(Near(At(), pingPong->endPos));
  world.Frames(30);
  EXPECT_TRUE(Near(At(), pingPong->starPos));
  // Two more seconds would be enough for another full round trip if the motion repeated.
  world.Frames(60);
  EXPECT_TRUE(Near(At(), pingPong->starPos)) << "no loop: it stays";
  // One log line for each finished leg, so a count of one also shows that no further leg was
  // completed.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "OnTweener1Complete"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "OnTweener2Complete"), 1);
}

TEST_F(PingPongTest, PlayBackwardFirstSnapsToTheEnd) {
  // The platform was never moved forward, so it has to be placed at endPos before the backward leg
  // can run.
  pingPong->PlayBackward();
  EXPECT_TRUE(Near(At(), pingPong->endPos));
  world.Frames(16);
  EXPECT_LT(At().x, 2.5f);
  world.Frames(16);
  EXPECT_TRUE(Near(At(), pingPong->starPos));
}

TEST_F(PingPongTest, PlayDuringTheBackwardHalfRestartsForwardFromTheStart) {
  pingPong->Play();
  // Ten frames back from x = 3 at 0.2 per frame leave the platform near x = 1, clear of both ends.
  world.Frames(30 + 10);  // a third of the way back
  ASSERT_LT(At().x, 2.5f);
  ASSERT_GT(At().x, -2.5f);
  pingPong->Play();
  EXPECT_TRUE(Near(At(), pingPong->starPos)) << "the backward move completed at once";
  // Fifteen frames at 0.2 units take x from -3 to 0, which shows that the restarted leg has its
  // full length and duration.
  world.Frames(15);
  EXPECT_NEAR(At().x, 0.f, 1e-3f) << "half way forward after half the forward time";
  // 29 frames in total: -3 + 29 * 0.2 = 2.8, one frame before the turn.
  world.Frames(14);
  EXPECT_NEAR(At().x, 2.8f, 1e-3f);
  world.Frames(2);
  EXPECT_LT(At().x, 2.8f) << "the forward move ended and the backward one follows";
}

TEST_F(PingPongTest, LoopKeepsGoingAndPlaysTheSameTweensAgain) {
  pingPong->loop = true;
  pingPong->Play();
  world.Frames(2);
  // Taken while the first leg is under way, to be compared with the tween in use after several
  // round trips.
  const auto forward = pingPong->tweener1.lock();
  int reversals = 0;
  float previous = At().x;
  float direction = 1.f;
  float lowest = previous, highest = previous;
  // A round trip takes 60 frames, so turns fall near frames 30, 60, 90, 120, 150 and 180. Asking
  // for at least five leaves room for one.
  for (int i = 0; i < 200; ++i) {  // about three round trips
    world.Frames(1);
    const float x = At().x;
    // A step against the current direction is a turn. With direction 1, going from 3 to 2.8 gives
    // -0.2 and counts; direction then becomes -1, so the following downward steps do not count
    // again.
    if (x != previous && (x - previous) * direction < 0.f) {
      ++reversals;
      direction = -direction;
    }
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    previous = x;
  }
  EXPECT_GE(reversals, 5);
  EXPECT_NEAR(highest, 3.f, 1e-3f);
  EXPECT_NEAR(lowest, -3.f, 1e-3f);
  EXPECT_EQ(pingPong->tweener1.lock(), forward) << "the forward tween is reused";
}

// P is a jump key too: only in development mode does it play.
TEST_F(PingPongTest, PKeyPlaysOnlyInDevelopmentModeAndPlayOnStartPlaysBeforeTheFirstFrame) {
  engine::InputSystem* input = world.engine.Find<engine::InputSystem>();
  world.Frames(1);
  input->InjectKey("P", true);
  world.Frames(16);
  EXPECT_FALSE(pingPong->tweener1.IsActive()) << "a player's jump key moved the platform";
  // The key is released and a frame passes, so that the second injection below is a new press.
  input->InjectKey("P", false);
  world.Frames(1);

  // The settings are shared by the whole process, so the old ones are kept and put back before the
  // checks; otherwise later tests would run in development mode.
  const engine::PlatformSettings before = engine::Application::settings();
  engine::PlatformSettings dev = before;
  dev.developmentMode = true;
  engine::Application::Configure(dev);
  input->InjectKey("P", true);
  world.Frames(16);
  engine::Application::Configure(before);
  EXPECT_GT(At().x, -2.5f);
  EXPECT_LT(At().x, 2.5f);

  auto* onStart = Make<EventTweenPosition>("OnStart");
  engine::GameObject* other = engine::GameObject::Create("Other");
  onStart->targetObject = other;
  onStart->endPos = {0.f, 2.f, 0.f};
  onStart->forwardTime = onStart->backwardTime = 0.5f;
  // Nothing here calls Play, so the flag has to be set before the first frame runs.
  onStart->playOnStart = true;
  // Ten of the 15 frames in a half-second leg, so the platform is still on its way forward.
  world.Frames(10);
  EXPECT_GT(other->transform()->localPosition().y, 0.5f);
}

// A unit standing on the ground, with its jumps counted.
class UnitEventsTest : public MotionEventsTest {
 protected:
  UnitEventsTest() {
    world.MakeGround(-20.f, 20.f, 0.f);
    unit = world.MakeUnit();
    // The unit lands before the listener is attached, so each test starts from a standing unit and
    // a count of zero.
    world.Settle(unit);
    jumps.Listen(unit->m_OnJump);
  }
  UnitMovement* unit = nullptr;
  HookCounter jumps;
};

TEST_F(UnitEventsTest, AlwaysJumpRepeatsOnLandingDoublesAndStops) {
  engine::Scheduler& scheduler = *world.engine.Find<engine::Scheduler>();
  auto* always = Make<EventAwaysJump>("Always");
  EXPECT_TRUE(scheduler.IsInvoking(always, EventAwaysJump::kCallName))
      << "enabling starts the repeat";
  world.Frames(90);
  EXPECT_GE(jumps.count, 2) << "jumps again after each landing";
  // Baseline for the next call: Jump adds a repeating call beside the one already running and does
  // not replace it.
  const std::size_t one = scheduler.pendingCount();
  always->Jump();
  EXPECT_EQ(scheduler.pendingCount(), one + 1) << "a second repeating call";
  always->StopJump();
  // Asked without a call name, this covers both repeats, so a single StopJump must have cancelled
  // the two of them.
  EXPECT_FALSE(scheduler.IsInvoking(always));
  // The unit may still be in the air when the calls are cancelled, so it gets 2 s before the count
  // is taken.
  world.Frames(60);
  const int stoppedAt = jumps.count;
  world.Frames(60);
  EXPECT_EQ(jumps.count, stoppedAt);

  // Starts a repeat again, so that disabling has something to cancel.
  always->Jump();
  world.Frames(3);
  always->set_enabled(false);
  EXPECT_FALSE(scheduler.IsInvoking(always)) << "disabling cancels";
}

TEST_F(UnitEventsTest, AlwaysJumpIsRefusedOutsideTheGameState) {
  // Must come before the component is made, because enabling it starts the repeat at once.
  world.ctrl->SetGameState(EGameState::Menu);
  Make<EventAwaysJump>();
  world.Frames(30);
  EXPECT_EQ(jumps.count, 0);
}

TEST_F(UnitEventsTest, UnitCtrlMovesAndJumpsTheCurrentUnit) {
  auto* ctrl = Make<EventUnitCtrl>();
  // The component is not handed a unit; it acts on the current one. The sign gives the direction,
  // and 0 brings the aimed speed back to zero.
  ctrl->Move(-1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8.f);
  ctrl->Move(0);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  ctrl->Jump();
  EXPECT_EQ(jumps.count, 1);
}

TEST_F(UnitEventsTest, SetUnitControlSwitchesMoverAndAnimationBeforeTheFirstFrame) {
  // The animation sits on a child and exists before the first frame, when the control looks for
  // it.
  auto* anim =
      engine::GameObject::Create("Visual", unit->transform())->AddComponent<UnitAnimation>();
  auto* control = Make<EventSetUnitControl>();
  // Set before the first frame, which is when the value is applied to mover and animation.
  control->mEnable = false;
  world.Frames(1);
  EXPECT_FALSE(unit->enabled());
  EXPECT_FALSE(anim->enabled());
  EXPECT_EQ(control->animation.get(), anim) << "found among the unit's children";
  world.Frames(10);
  EXPECT_FALSE(unit->enabled()) << "nothing switches them back on by itself";
  // These switches take effect at once, with no frame in between.
  control->Movment(true);
  control->Animation(true);
  EXPECT_TRUE(unit->enabled());
  EXPECT_TRUE(anim->enabled());
  control->DisableMovement();
  EXPECT_FALSE(unit->enabled());
}

}  // namespace
