/*
 * Checks when the CoroutineRunner resumes coroutines within a frame and what ends them. Start runs
 * a coroutine up to its first wait; after that Engine::Step resumes it, after Update for most
 * waits and after LateUpdate for EndOfFrame. The probe component and the coroutines write to one
 * shared journal, so the order of its entries shows the order inside the frame, and a tag such as
 * "step@1" shows which frame it was. Take empties the journal between checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/EndOfFrame.h"
#include "engine/time/NextFrame.h"
#include "engine/time/Time.h"
#include "engine/time/WaitFor.h"
#include "engine/time/WaitSeconds.h"
#include "engine/time/WaitUntil.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes its callbacks to the journal. The journal pointer must be set before the first frame,
// since Update uses it unchecked.
class FrameProbe : public Behaviour {
 public:
  Journal* journal = nullptr;
  // An optional hook that runs inside Update, so a test can change state before the coroutines of
  // that frame are resumed.
  std::function<void()> onUpdate;
  void Update() override {
    journal->push_back("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

class CoroutineRunnerTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so probe and journal both exist by now.
  CoroutineRunnerTest() { probe->journal = &journal; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }
  // Hands over the entries so far and leaves an empty journal, so the next check sees only what
  // came after.
  Journal Take() { return std::exchange(journal, {}); }
  std::string FrameTag(const std::string& what) {
    return what + "@" + std::to_string(engine.clock().frameCount());
  }

  // Notes each step with the frame it ran in.
  Coroutine Steps(int count) {
    // The closing entry comes one frame after the last step. Steps(2) started before the first
    // frame gives step@0, step@1 and done@2.
    for (int i = 0; i < count; ++i) {
      journal.push_back(FrameTag("step"));
      co_await NextFrame{};
    }
    journal.push_back(FrameTag("done"));
  }

  Engine engine;
  CoroutineRunner& runner = engine.Add<CoroutineRunner>();
  GameObject* object = GameObject::Create("Owner");
  FrameProbe* probe = object->AddComponent<FrameProbe>();
  Journal journal;
};

TEST_F(CoroutineRunnerTest, FirstPartRunsInsideStartThenNextFrameAfterUpdate) {
  CoroutineHandle h = runner.Start(probe, Steps(2));
  // No frame has run yet, so this entry was written by Start itself.
  EXPECT_EQ(Take(), (Journal{"step@0"}));
  EXPECT_TRUE(runner.IsRunning(h));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Update", "step@1", "LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Update", "done@2", "LateUpdate"}));
  EXPECT_FALSE(runner.IsRunning(h));
}

TEST_F(CoroutineRunnerTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  // A lambda coroutine reaches its captures through the lambda object and not through its own
  // frame. The lambda is therefore a named local that lives as long as the coroutine is resumed;
  // calling a temporary one would leave the captures dangling.
  auto body = [this]() -> Coroutine {
    co_await NextFrame{};
    journal.push_back(FrameTag("after-update"));
    co_await EndOfFrame{};
    journal.push_back(FrameTag("end"));
    co_await EndOfFrame{};  // awaited during the end phase: the next frame's
    journal.push_back(FrameTag("end"));
  };
  runner.Start(probe, body());
  Frames(2);
  // The second EndOfFrame was awaited while frame 1 was ending. It must wait for frame 2 and not
  // resume twice in the same phase.
  EXPECT_EQ(Take(), (Journal{"Update", "after-update@1", "LateUpdate", "end@1", "Update",
                             "LateUpdate", "end@2"}));
}

TEST_F(CoroutineRunnerTest, WaitSecondsCountsGameTimeAtTheFixedStep) {
  auto body = [this](float seconds) -> Coroutine {
    co_await WaitSeconds{seconds};
    journal.push_back(FrameTag("waited"));
  };
  runner.Start(probe, body(1.f));
  runner.Start(probe, body(0.f));
  Frames(40);
  Journal j = Take();
  std::erase(j, "Update");
  std::erase(j, "LateUpdate");
  // One second is 30 steps of 1/30, and rounding in the sum must not push it to frame 31. A wait
  // of 0 still gives up the current run and resumes in the next frame, not inside Start.
  EXPECT_EQ(j, (Journal{"waited@1", "waited@30"}));
}

TEST_F(CoroutineRunnerTest, WaitSecondsFollowsTheTimeScale) {
  bool waited = false;
  auto body = [&]() -> Coroutine {
    co_await WaitSeconds{1.f};
    waited = true;
  };
  Time::SetTimeScale(0.5f);
  runner.Start(probe, body());
  // At half speed each frame adds 1/60 s of game time, so one second takes 60 frames, and 59 are
  // not enough.
  Frames(59);
  EXPECT_FALSE(waited);
  Frames(1);
  EXPECT_TRUE(waited);
}

TEST_F(CoroutineRunnerTest, WaitUntilIsCheckedAfterUpdateEachFrame) {
  bool open = false;
  auto body = [&]() -> Coroutine {
    co_await WaitUntil{[&] { return open; }};
    journal.push_back(FrameTag("open"));
  };
  runner.Start(probe, body());
  Frames(4);
  // The condition holds only in frame 5 and is set by that frame's Update. A check before Update
  // would miss it.
  probe->onUpdate = [&] { open = engine.clock().frameCount() == 5; };
  // Drops the entries of the four frames in which the condition was false.
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Update", "open@5", "LateUpdate"}));
}

TEST_F(CoroutineRunnerTest, WaitForYieldsWhetherTheOperationFinishedBeforeTheTimeout) {
  bool finished = false;
  std::vector<bool> outcomes;
  auto body = [&](float timeout) -> Coroutine {
    outcomes.push_back(co_await WaitFor{[&] { return finished; }, timeout});
  };
  runner.Start(probe, body(0.1f));
  runner.Start(probe, body(0.f));
  Frames(10);
  // The wait of 0.1 s ran out and gave false. A timeout of 0 means no limit, so the second wait is
  // still pending after ten frames and gives true once the condition holds.
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  finished = true;
  Frames(1);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(CoroutineRunnerTest, DisablingTheOwnerDoesNotStopIt) {
  CoroutineHandle h = runner.Start(probe, Steps(3));
  probe->set_enabled(false);
  Frames(3);
  // The journal has no Update entries because the disabled probe no longer gets them, yet its
  // coroutine runs to the end. Deactivating the whole object does stop it, as the tests below
  // show.
  EXPECT_EQ(Take(), (Journal{"step@0", "step@1", "step@2", "done@3"}));
  EXPECT_FALSE(runner.IsRunning(h));
}

// Ways of ending a coroutine early; none may resume it again, and its locals go.
struct StopCase {
  const char* name;
  // Gets everything that one of the ways might need; each case uses only its own part.
  std::function<void(CoroutineRunnerTest&, CoroutineRunner&, CoroutineHandle, GameObject*,
                     Component*)>
      stop;
};

class CoroutineStopTest : public CoroutineRunnerTest,
                          public ::testing::WithParamInterface<StopCase> {};

TEST_P(CoroutineStopTest, NeverResumesAndReleasesItsFrame) {
  // The count of owners shows whether the coroutine's frame still exists, because the frame holds
  // one copy.
  auto token = std::make_shared<int>(0);
  auto body = [this](std::shared_ptr<int> held) -> Coroutine {
    // The loop has no end of its own, so only the stop under test can finish it.
    for (;;) {
      journal.push_back("tick");
      co_await NextFrame{};
    }
  };
  CoroutineHandle h = runner.Start(probe, body(token));
  // One owner is this test and the other the coroutine's parameter, which lives in its frame.
  EXPECT_EQ(token.use_count(), 2);
  GetParam().stop(*this, runner, h, object, probe);
  Frames(3);
  Journal j = Take();
  // The single tick is the one written inside Start, before the stop.
  EXPECT_EQ(std::count(j.begin(), j.end(), "tick"), 1) << GetParam().name;
  EXPECT_FALSE(runner.IsRunning(h));
  EXPECT_EQ(token.use_count(), 1) << "the coroutine frame is destroyed";
}

// Runs the test above once for each way of stopping. The last argument names the tests after the
// cases, so a case name may hold only characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    Ways, CoroutineStopTest,
    ::testing::Values(
        StopCase{"Stop", [](auto&, CoroutineRunner& r, CoroutineHandle h, GameObject*,
                            Component*) { r.Stop(h); }},
        StopCase{"StopAll", [](auto&, CoroutineRunner& r, CoroutineHandle, GameObject*,
                               Component* c) { r.StopAll(c); }},
        StopCase{"Deactivate", [](auto&, CoroutineRunner&, CoroutineHandle, GameObject* g,
                                  Component*) { g->SetActive(false); }},
        StopCase{"DeactivateAndReactivate",
                 [](auto&, CoroutineRunner&, CoroutineHandle, GameObject* g, Component*) {
                   // Both calls come before the next frame. Deactivation must end the coroutine at
                   // once, as a check made only during the frame would find the object active
                   // again.
                   g->SetActive(false);
                   g->SetActive(true);
                 }},
        StopCase{"DestroyObject", [](auto&, CoroutineRunner&, CoroutineHandle, GameObject* g,
                                     Component*) { SceneManager::Current().Destroy(g); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoroutineRunnerTest, ParentDeactivationStopsChildObjectsCoroutines) {
  GameObject* child = GameObject::Create("Child", object->transform());
  FrameProbe* childProbe = child->AddComponent<FrameProbe>();
  childProbe->journal = &journal;
  CoroutineHandle h = runner.Start(childProbe, Steps(5));
  // Only the parent is switched off. The child's own flag is untouched, but it is no longer active
  // in the hierarchy, and that is enough to stop its coroutine.
  object->SetActive(false);
  Frames(1);
  EXPECT_FALSE(runner.IsRunning(h));
}

TEST_F(CoroutineRunnerTest, StartIsRefusedOnAnInactiveObject) {
  object->SetActive(false);
  CoroutineHandle h = runner.Start(probe, Steps(1));
  // An empty handle is how Start reports a refusal, both for an inactive owner and for a null one.
  EXPECT_TRUE(h.empty());
  EXPECT_TRUE(journal.empty()) << "not even the first part runs";
  EXPECT_TRUE(runner.Start(nullptr, Steps(1)).empty());
}

TEST_F(CoroutineRunnerTest, CoroutineMayStopItselfAndStartOthers) {
  CoroutineHandle self;
  auto body = [&]() -> Coroutine {
    // This wait is needed: self is assigned only when Start returns, so the coroutine must not use
    // the handle in its first part.
    co_await NextFrame{};
    runner.Start(probe, Steps(1));
    // Stopping itself does not cut the coroutine off on the spot. It runs on to its next wait and
    // is not resumed from there, and the one it started carries on.
    runner.Stop(self);
    co_await NextFrame{};
    journal.push_back("never");
  };
  self = runner.Start(probe, body());
  Frames(3);
  Journal j = Take();
  std::erase(j, "Update");
  std::erase(j, "LateUpdate");
  EXPECT_EQ(j, (Journal{"step@1", "done@2"}));
}

TEST_F(CoroutineRunnerTest, AwaitingACoroutineRunsItAsANestedStep) {
  auto parent = [this]() -> Coroutine {
    journal.push_back(FrameTag("parent"));
    // The nested steps run inside the parent and share its handle. The parent goes on in the same
    // frame in which they finish, so done@2 is followed by parent-after@2.
    co_await Steps(2);
    journal.push_back(FrameTag("parent-after"));
    co_await NextFrame{};
    journal.push_back(FrameTag("parent-end"));
  };
  CoroutineHandle h = runner.Start(probe, parent());
  EXPECT_EQ(Take(), (Journal{"parent@0", "step@0"}));
  Frames(3);
  Journal j = Take();
  std::erase(j, "Update");
  std::erase(j, "LateUpdate");
  EXPECT_EQ(j, (Journal{"step@1", "done@2", "parent-after@2", "parent-end@3"}));
  EXPECT_FALSE(runner.IsRunning(h));
}

// Nested steps hand over by calls: ones that finish at once must not pile up on the
// stack however many are awaited, and three levels that wait hand back in order.
TEST_F(CoroutineRunnerTest, ManyNestedStepsThatFinishAtOnceAndDeepOnesThatWait) {
  int finished = 0;
  auto quick = [&finished]() -> Coroutine {
    ++finished;
    co_return;
  };
  auto many = [&]() -> Coroutine {
    // None of these waits for a frame, so the whole loop completes inside Start.
    for (int i = 0; i < 200000; ++i) co_await quick();
    journal.push_back(FrameTag("many-done"));
  };
  runner.Start(probe, many());
  EXPECT_EQ(finished, 200000);
  EXPECT_EQ(Take(), (Journal{"many-done@0"}));

  auto inner = [this]() -> Coroutine {
    co_await NextFrame{};
    journal.push_back(FrameTag("inner"));
  };
  auto middle = [&]() -> Coroutine {
    co_await inner();
    journal.push_back(FrameTag("middle"));
    // Begins in the frame in which the first inner one ended, but its own wait moves it to the
    // next. That is why the journal has inner@1 and then inner@2.
    co_await inner();
    journal.push_back(FrameTag("middle-end"));
  };
  auto outer = [&]() -> Coroutine {
    co_await middle();
    journal.push_back(FrameTag("outer"));
  };
  CoroutineHandle h = runner.Start(probe, outer());
  Frames(3);
  Journal j = Take();
  std::erase(j, "Update");
  std::erase(j, "LateUpdate");
  // In frame 2 the end of the innermost step goes up through both callers, from the inside out,
  // without costing another frame.
  EXPECT_EQ(j, (Journal{"inner@1", "middle@1", "inner@2", "middle-end@2", "outer@2"}));
  EXPECT_FALSE(runner.IsRunning(h));
}

// The exception ends the nested coroutine and is not passed on: the parent continues after its
// co_await in the same frame, and Step does not throw.
TEST_F(CoroutineRunnerTest, ExceptionEndsOnlyThatCoroutine) {
  auto thrower = []() -> Coroutine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto parent = [&]() -> Coroutine {
    co_await thrower();
    journal.push_back(FrameTag("parent-after"));
  };
  runner.Start(probe, parent());
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"Update", "parent-after@1", "LateUpdate"}));
}

}  // namespace
