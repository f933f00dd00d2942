/*
 * Drives an animation state machine through a real engine and checks which state it is in and
 * which sprite it shows. The fixture writes small SVG sprites, parses one shared JSON controller
 * and attaches it to an object with a sprite renderer. Tests then set parameters and move time on,
 * either by a whole engine step or by calling Advance directly when they need an exact moment
 * within a clip. The last tests leave playback aside: they feed the parser malformed controllers
 * and load controllers by resource path.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/render/RenderTestAssets.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Idle and Run loop at 10 fps (Idle: 2 frames = 0.2 s); Jump plays 2 frames once.
constexpr const char* kController = R"({
  "parameters": [
    { "name": "run", "type": "Bool" },
    { "name": "jump", "type": "Trigger" },
    { "name": "speed", "type": "Float", "default": 0 },
    { "name": "hp", "type": "Int", "default": 3 },
    { "name": "blink", "type": "Bool" } ],
  "states": [
    { "name": "Idle", "frames": ["Art/idle0", "Art/idle1"], "frameRate": 10 },
    { "name": "Run", "frames": ["Art/run0"], "frameRate": 10 },
    { "name": "Jump", "frames": ["Art/jump0", "Art/jump1"], "frameRate": 10, "loop": false },
    { "name": "Blink", "frames": ["Art/idle0"] },
    { "name": "Dead", "frames": ["Art/run0"], "loop": false } ],
  "transitions": [
    { "from": "AnyState", "to": "Dead", "canTransitionToSelf": false,
      "conditions": [ { "parameter": "hp", "mode": "Less", "threshold": 1 } ] },
    { "from": "AnyState", "to": "Jump", "canTransitionToSelf": false,
      "conditions": [ { "parameter": "jump", "mode": "If" } ] },
    { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "run", "mode": "If" },
                                                   { "parameter": "speed", "mode": "Greater", "threshold": 0.5 } ] },
    { "from": "Run", "to": "Idle", "conditions": [ { "parameter": "run", "mode": "IfNot" } ] },
    { "from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
    { "from": "Idle", "to": "Blink", "hasExitTime": true, "exitTime": 0.5,
      "conditions": [ { "parameter": "blink", "mode": "If" } ] } ] })";

// The sprite and animator pointers are borrowed from the object made in the constructor; the
// fixture never deletes them. Members are built in declaration order, so assets and engine exist
// before the constructor body uses them.
class AnimatorTest : public ::testing::Test {
 protected:
  // The order matters: types are registered before components are added, and the sprites are
  // written before Parse, which reports an error for a frame whose sprite it can't find. Clearing
  // the cache first keeps an earlier test's resources from answering for these paths.
  AnimatorTest() {
    RegisterEngineTypes();
    Resources::ClearCache();
    // The squares are all alike because the tests tell frames apart by sprite path, not by pixels.
    for (const char* name : {"idle0", "idle1", "run0", "jump0", "jump1"}) {
      assets.WriteSquareSvg(std::string("Art/") + name + ".svg", 8, 8, "#ff0000");
    }
    std::vector<std::string> errors;
    controller = AnimatorControllerLoader::Parse(nlohmann::json::parse(kController),
                                                 "Anim/Test.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameObject* g = GameObject::Create("Hero");
    sprite = g->AddComponent<SpriteRenderer>();
    animator = g->AddComponent<Animator>();
    animator->controller = controller;
  }
  // The body runs before the members are destroyed, so the cache is emptied while assets and
  // engine are still alive.
  ~AnimatorTest() override { Resources::ClearCache(); }
  void Frame() { engine.Step(1.f / 30); }
  // Gives an empty string when the renderer has no sprite, so a comparison fails cleanly instead
  // of dereferencing null.
  std::string Shown() const { return sprite->sprite ? sprite->sprite->path() : ""; }

  test::RenderTestAssets assets;
  Engine engine;
  std::shared_ptr<AnimatorController> controller;
  SpriteRenderer* sprite = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FramesAdvanceAtTheFrameRateAndLoop) {
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(Shown(), "Art/idle0");
  // Frame() already played 1/30 s, so this lands on 0.1 s in total, where the second 10 fps frame
  // begins. Another 0.1 s reaches 0.2 s, the clip's full length, and wraps to the first frame.
  animator->Advance(0.1f - 1.f / 30);
  EXPECT_EQ(Shown(), "Art/idle1");
  animator->Advance(0.1f);
  EXPECT_EQ(Shown(), "Art/idle0");
}

// Idle -> Run needs both run and speed above 0.5, so setting run alone leaves Idle in place. The
// way back needs only run to be false. Speed still reads 1 afterwards: a transition tests a float
// without resetting it.
TEST_F(AnimatorTest, BoolAndFloatConditionsMustAllHold) {
  animator->SetBool("run", true);
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Idle");  // speed is still 0
  animator->SetFloat("speed", 1.f);
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Run");
  EXPECT_EQ(Shown(), "Art/run0");
  animator->SetBool("run", false);
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  int jumps = 0;
  animator->SetTrigger("jump");
  // GetBool also reads triggers, which lets the tests see whether one is still pending.
  EXPECT_TRUE(animator->GetBool("jump"));
  // Thirty frames are one second, while the Jump clip lasts 0.2 s. A trigger that stayed set would
  // send Idle back into Jump several times within the loop.
  for (int i = 0; i < 30; ++i) {
    // Comparing with the state before the step counts entries into Jump, not the frames spent
    // there.
    std::string before = animator->currentStateName();
    Frame();
    if (animator->currentStateName() == "Jump" && before != "Jump") ++jumps;
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_FALSE(animator->GetBool("jump"));
  EXPECT_EQ(animator->currentStateName(), "Idle");  // back after the jump clip ran out
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  animator->SetTrigger("jump");
  animator->ResetTrigger("jump");
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsWinFromEveryStateInFileOrder) {
  animator->SetBool("run", true);
  animator->SetFloat("speed", 1.f);
  Frame();
  ASSERT_EQ(animator->currentStateName(), "Run");
  // Both AnyState transitions now hold at once, so only their order in the controller decides
  // between them.
  animator->SetTrigger("jump");
  animator->SetInteger("hp", 0);  // Dead comes first in the file
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Dead");
  EXPECT_TRUE(animator->GetBool("jump"));  // not used, so not consumed
  // Dead can't be entered from itself, so a jump left pending would be the next AnyState
  // transition to hold and would leave Dead on the following frame.
  animator->ResetTrigger("jump");
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Dead");
  // hp is still 0, so the Dead condition holds on this frame too. Re-entering would put the time
  // back to 0; staying gives (1/30) / (1/12) = 0.4.
  EXPECT_NEAR(animator->normalizedTime(), 0.4f,
              1e-4f);  // one frame in (1/30 s of 1/12 s): not re-entered
}

// Idle lasts 0.2 s with an exit time of 0.5, so its exit points lie at 0.5, 1.5 and so on. The
// condition turns true only after the first one has passed. A plain "time is at least 0.5" test
// would leave too early, at 1.0.
TEST_F(AnimatorTest, ExitTimeInALoopingStateRecursEachLoop) {
  Frame();
  animator->Advance(0.15f - 1.f / 30);  // normalised 0.75: past the first exit point
  animator->SetBool("blink", true);
  animator->Advance(0.05f);  // 1.0
  animator->Advance(0.05f);  // 1.25
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->Advance(0.05f);  // 1.5: the next exit point
  EXPECT_EQ(animator->currentStateName(), "Blink");
}

// Jump is entered at time 0 and lasts 0.2 s. At 0.15 s it is at 0.75, inside its second frame; the
// last 0.05 s brings it to the exit time of 1. That transition has no condition, so time alone
// triggers it.
TEST_F(AnimatorTest, ExitTimeOfAOneShotStateWaitsForTheEnd) {
  animator->SetTrigger("jump");
  Frame();
  ASSERT_EQ(animator->currentStateName(), "Jump");
  animator->Advance(0.15f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_EQ(Shown(), "Art/jump1");
  animator->Advance(0.05f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

// Neither call creates or changes anything: an undeclared name still reads false, and a float
// written to a Bool parameter doesn't turn it true.
TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
  animator->SetBool("runn", true);
  animator->SetFloat("run", 2.f);  // wrong kind
  EXPECT_FALSE(animator->GetBool("runn"));
  EXPECT_FALSE(animator->GetBool("run"));
}

struct BadController {
  const char* name;
  const char* json;
  const char* message;
};

TEST_F(AnimatorTest, InvalidControllersAreRefusedNamingFileAndItem) {
  // Run has no frames, which is legal. If it were an error, it would be reported ahead of the
  // transition errors expected below.
  const char* states =
      R"("states": [ { "name": "Idle", "frames": ["Art/idle0"] }, { "name": "Run" } ])";
  const std::string params = R"("parameters": [ { "name": "run", "type": "Bool" } ], )";
  // Wraps a transition in an otherwise valid controller, so the only thing wrong is the transition
  // under test.
  auto with = [&](const std::string& transitions) {
    return "{" + params + states + R"(, "transitions": [ )" + transitions + " ] }";
  };
  // Each pair is a broken controller and a part of the message it must produce. The misspelt-key
  // case sets hasExitTime so that a missing condition can't be the reason for refusal.
  const std::pair<std::string, std::string> cases[] = {
      {with(
           R"({ "from": "Idle", "to": "Rnu", "conditions": [ { "parameter": "run", "mode": "If" } ] })"),
       "transition 0 (Idle -> Rnu): unknown state 'Rnu'"},
      {with(
           R"({ "from": "Idel", "to": "Run", "conditions": [ { "parameter": "run", "mode": "If" } ] })"),
       "transition 0 (Idel -> Run): unknown state 'Idel'"},
      {with(
           R"({ "from": "Idle", "to": "Run", "conditions": [ { "parameter": "walk", "mode": "If" } ] })"),
       "transition 0 (Idle -> Run) condition 0: unknown parameter 'walk'"},
      {with(
           R"({ "from": "Idle", "to": "Run", "conditions": [ { "parameter": "run", "mode": "Bigger" } ] })"),
       "condition 0: unknown condition mode 'Bigger'"},
      {with(
           R"({ "from": "Idle", "to": "Run", "conditions": [ { "parameter": "run", "mode": "Greater" } ] })"),
       "mode 'Greater' does not apply to parameter 'run'"},
      {with(R"({ "from": "Idle", "to": "Run" })"),
       "transition 0 (Idle -> Run): needs a condition or an exit time"},
      {with(R"({ "from": "Idle", "to": "Run", "hasExitTime": true, "condtions": [] })"),
       "unknown key 'condtions'"},
      {R"({ "states": [ { "name": "Idle", "frames": ["Art/missing"] } ] })",
       "state 'Idle' frame 0: no sprite 'Art/missing'"},
      {R"({ "states": [ { "name": "Idle" }, { "name": "Idle" } ] })",
       "state 'Idle': declared twice"},
      {R"({ "parameters": [ { "name": "x", "type": "Vector" } ], "states": [ { "name": "A" } ] })",
       "parameter 'x': unknown type 'Vector'"},
      {R"({ "states": [ { "name": "A" } ], "defaultState": "B" })",
       "defaultState: unknown state 'B'"},
  };
  for (const auto& [json, message] : cases) {
    std::vector<std::string> errors;
    auto c = AnimatorControllerLoader::Parse(nlohmann::json::parse(json), "Anim/Bad.json", errors);
    EXPECT_EQ(c, nullptr) << message;
    // This must be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty()) << message;
    EXPECT_NE(errors.front().find("Anim/Bad.json: "), std::string::npos) << errors.front();
    // A substring match lets an expected message leave out the file name and, in some cases, the
    // transition prefix.
    EXPECT_NE(errors.front().find(message), std::string::npos)
        << errors.front() << "\n  wanted: " << message;
  }
}

TEST_F(AnimatorTest, ControllersLoadThroughResources) {
  // The leading comment line isn't strict JSON, so this also shows that loading through Resources
  // accepts comments.
  assets.WriteText("Anim/Hero.json", std::string("// hero\n") + kController);
  // A frame rate of 0 is refused. The caller gets the same null as for the absent file below.
  assets.WriteText("Anim/Broken.json", R"({ "states": [ { "name": "A", "frameRate": 0 } ] })");
  auto hero = Resources::Load<AnimatorController>("Anim/Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->states.size(), 5u);
  EXPECT_EQ(hero->path(), "Anim/Hero");
  EXPECT_EQ(Resources::Load<AnimatorController>("Anim/Broken"), nullptr);
  EXPECT_EQ(Resources::Load<AnimatorController>("Anim/Absent"), nullptr);
}

}  // namespace
