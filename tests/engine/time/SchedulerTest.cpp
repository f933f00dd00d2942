/*
 * Runs whole engine frames of 1/30 s to check when named calls fire, in what order, and what
 * removes them. The probe's Update and LateUpdate and the closures made by Note all append to one
 * journal, so the order of entries shows where in the frame a call ran: after Update, ahead of
 * timers and before LateUpdate. An expected frame number is the due time divided by the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TimerService.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes its Update and LateUpdate so that calls can be placed inside a frame.
class FrameProbe : public Behaviour {
 public:
  Journal* journal = nullptr;
  // Lets a test schedule from inside Update, ahead of the scheduler's turn in the same frame.
  std::function<void()> onUpdate;
  void Update() override {
    if (journal) journal->push_back("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (journal) journal->push_back("LateUpdate");
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest()
      : scheduler(engine.Add<Scheduler>()),
        timers(engine.Add<TimerService>()),
        object(GameObject::Create("Owner")),
        probe(object->AddComponent<FrameProbe>()) {
    probe->journal = &journal;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  // Frame numbers in which `name` ran, over `frames` frames.
  std::vector<std::uint64_t> FramesRun(const std::string& name, int frames) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < frames; ++i) {
      journal.clear();
      Frames(1);
      for (auto& j : journal) {
        if (j == name) out.push_back(engine.clock().frameCount());
      }
    }
    return out;
  }

  // Declared ahead of the services and the object because members are built in declaration order
  // and their initialisers use it.
  Engine engine;
  Scheduler& scheduler;
  TimerService& timers;
  GameObject* object;
  FrameProbe* probe;
  Journal journal;
};

TEST_F(SchedulerTest, OnceRunsOnlyInTheFrameItFallsDue) {
  scheduler.Invoke(probe, "once", 0.1f, Note("once"));
  EXPECT_EQ(FramesRun("once", 10), (std::vector<std::uint64_t>{3}));
  EXPECT_FALSE(scheduler.IsInvoking(probe, "once"));
}

TEST_F(SchedulerTest, RepeatingRunsAtDelayThenEveryRate) {
  scheduler.InvokeRepeating(probe, "tick", 0.1f, 0.2f, Note("tick"));
  // Due at 0.1, 0.3 and 0.5 s, which are steps 3, 9 and 15; the next, at 0.7 s, would be frame 21.
  EXPECT_EQ(FramesRun("tick", 16), (std::vector<std::uint64_t>{3, 9, 15}));
  EXPECT_TRUE(scheduler.IsInvoking(probe, "tick"));
}

TEST_F(SchedulerTest, RepeatingFasterThanTheFrameCatchesUp) {
  int runs = 0;
  // The rate fits more than three times into one step, so a single frame has to run the call
  // repeatedly.
  scheduler.InvokeRepeating(probe, "fast", 0.f, 0.01f, [&] { ++runs; });
  Frames(3);  // 0.1 s: due at 0, 0.01, ..., 0.1
  EXPECT_EQ(runs, 11);
}

TEST_F(SchedulerTest, ZeroOrNegativeDelayRunsInTheNextFrameNotNow) {
  for (float delay : {0.f, -1.f}) {
    journal.clear();
    probe->onUpdate = [&, delay] {
      scheduler.Invoke(probe, "soon", delay, Note("soon"));
      // Stays the last statement, since clearing the function destroys the running lambda and its
      // captured delay.
      probe->onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Update", "LateUpdate"})) << "delay " << delay;
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Update", "soon", "LateUpdate"})) << "delay " << delay;
  }
}

TEST_F(SchedulerTest, DueCallsRunByDueTimeThenSchedulingOrderAndBeforeTimers) {
  TimerHandle timer;
  timers.Schedule(timer, 0.f, Note("timer"));
  scheduler.Invoke(probe, "a", 0.02f, Note("a"));
  scheduler.Invoke(probe, "b", 0.01f, Note("b"));
  scheduler.Invoke(probe, "c", 0.01f, Note("c"));
  Frames(1);
  // One step of 0.033 s covers every due time. The equal times of b and c fall back to scheduling
  // order, and the timer comes last although it was due first.
  EXPECT_EQ(journal, (Journal{"Update", "b", "c", "a", "timer", "LateUpdate"}));
}

TEST_F(SchedulerTest, CancelOneNameOrAllOfAComponent) {
  // Its journal stays null, so its own Update and LateUpdate add no entries.
  FrameProbe* other = GameObject::Create("Other")->AddComponent<FrameProbe>();
  scheduler.Invoke(probe, "a", 0.05f, Note("a"));
  scheduler.Invoke(probe, "a", 0.06f, Note("a2"));
  scheduler.InvokeRepeating(probe, "b", 0.05f, 0.05f, Note("b"));
  scheduler.Invoke(other, "a", 0.05f, Note("other"));

  scheduler.CancelInvoke(probe, "a");
  EXPECT_FALSE(scheduler.IsInvoking(probe, "a")) << "every call of that name goes";
  EXPECT_TRUE(scheduler.IsInvoking(probe, "b"));
  EXPECT_TRUE(scheduler.IsInvoking(probe));
  EXPECT_TRUE(scheduler.IsInvoking(other, "a"))
      << "another component's call of the same name stays";

  // Two steps reach 0.067 s, past both due times of the cancelled "a" as well, while the second
  // "b" waits until 0.1 s.
  Frames(2);
  EXPECT_EQ(journal, (Journal{"Update", "LateUpdate", "Update", "b", "other", "LateUpdate"}));

  scheduler.CancelInvoke(probe);
  EXPECT_FALSE(scheduler.IsInvoking(probe));
  journal.clear();
  Frames(10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b"), 0);
}

TEST_F(SchedulerTest, CallCanCancelItselfFromInside) {
  int runs = 0;
  scheduler.InvokeRepeating(probe, "r", 0.f, 0.05f, [&] {
    // The second run, at 0.05 s, cancels while it is executing, so the call must not be queued
    // again once it returns. Without that, 20 frames would give 14 runs.
    if (++runs == 2) scheduler.CancelInvoke(probe, "r");
  });
  Frames(20);
  EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, KeepsRunningWhileDisabledOrInactive) {
  scheduler.InvokeRepeating(probe, "r", 1.f / 30, 1.f / 30, Note("r"));
  probe->set_enabled(false);
  Frames(2);
  object->SetActive(false);
  Frames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r"), 4);
  EXPECT_TRUE(scheduler.IsInvoking(probe, "r"));
}

TEST_F(SchedulerTest, DroppedWhenTheComponentIsDestroyed) {
  scheduler.InvokeRepeating(probe, "r", 0.f, 1.f / 30, Note("r"));
  scheduler.Invoke(probe, "later", 1.f, Note("later"));
  engine.scenes().Destroy(object);
  Frames(1);  // destruction happens at the end of this frame
  journal.clear();
  // Forty frames last 1.33 s, long enough for "later" to have fallen due.
  Frames(40);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(SchedulerTest, RefusesMissingOwnerFunctionOrRate) {
  scheduler.Invoke(nullptr, "x", 0.f, Note("x"));
  scheduler.Invoke(probe, "y", 0.f, nullptr);
  // A zero rate would never move the due time forward, so catching up could not end.
  scheduler.InvokeRepeating(probe, "z", 0.f, 0.f, Note("z"));
  EXPECT_EQ(scheduler.pendingCount(), 0u);
  EXPECT_FALSE(scheduler.IsInvoking(nullptr));
}

}  // namespace
