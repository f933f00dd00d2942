/*
 * Steps an engine in frames of 1/30 s to check when timers fire and what that does to their
 * handles. The caller owns the handle and passes it to Schedule, IsActive and Cancel; it stands
 * for at most one pending timer, so scheduling it again drops the earlier one. Callbacks append to
 * the journal, in some tests with the frame number, which shows both order and time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/time/TimerService.h"

using namespace engine;

namespace {

class TimerServiceTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }
  Engine engine;
  TimerService& timers = engine.Add<TimerService>();
  std::vector<std::string> journal;
};

TEST_F(TimerServiceTest, RunsOnceWhenDueAndThenIsInactive) {
  TimerHandle h;
  EXPECT_FALSE(timers.IsActive(h));
  timers.Schedule(h, 0.1f,
                  [&] { journal.push_back("t" + std::to_string(engine.clock().frameCount())); });
  EXPECT_TRUE(timers.IsActive(h));
  // Two steps reach only 0.067 s; the third reaches 0.1 s, and the later ones show that the timer
  // does not repeat.
  Frames(2);
  EXPECT_TRUE(journal.empty());
  Frames(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"t3"}));
  EXPECT_FALSE(timers.IsActive(h));
}

TEST_F(TimerServiceTest, CancelStopsItAndEmptiesTheHandle) {
  TimerHandle h;
  timers.Schedule(h, 0.f, [&] { journal.push_back("t"); });
  timers.Cancel(h);
  EXPECT_TRUE(h.empty());
  EXPECT_FALSE(timers.IsActive(h));
  Frames(3);
  EXPECT_TRUE(journal.empty());
  timers.Cancel(h);  // cancelling twice is harmless
}

TEST_F(TimerServiceTest, SchedulingAnActiveHandleReplacesTheEarlierSchedule) {
  TimerHandle h;
  timers.Schedule(h, 0.05f, [&] { journal.push_back("first"); });
  timers.Schedule(
      h, 0.2f, [&] { journal.push_back("second@" + std::to_string(engine.clock().frameCount())); });
  EXPECT_EQ(timers.activeCount(), 1u);
  Frames(10);
  // The replaced timer would have fired in frame 2; 0.2 s is six steps.
  EXPECT_EQ(journal, (std::vector<std::string>{"second@6"}));
}

TEST_F(TimerServiceTest, CallbackMayScheduleItsOwnHandleAgain) {
  TimerHandle h;
  std::function<void()> again = [&] {
    journal.push_back(std::to_string(engine.clock().frameCount()));
    // A zero delay set during a run waits for the next frame, so the runs land in frames 1, 2 and
    // 3. The third run finds three entries and stops.
    if (journal.size() < 3) timers.Schedule(h, 0.f, again);
  };
  timers.Schedule(h, 0.f, again);
  Frames(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(timers.IsActive(h));
}

TEST_F(TimerServiceTest, EqualDueTimesRunInSchedulingOrder) {
  TimerHandle a, b, c;
  timers.Schedule(a, 0.02f, [&] { journal.push_back("a"); });
  timers.Schedule(b, 0.01f, [&] { journal.push_back("b"); });
  timers.Schedule(c, 0.01f, [&] { journal.push_back("c"); });
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "c", "a"}));
}

}  // namespace
