// Action trees: serial and parallel timing with UI tween leaves, delays, the once-only
// finish, refusals while playing, empty lists and Stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Image.h"
#include "ui/ActParallel.h"
#include "ui/ActSerial.h"
#include "ui/UIActColor.h"
#include "ui/UIActPosition.h"
#include "ui/UIActScale.h"
#include "ui/UiWorld.h"

namespace {

using uitest::UiWorld;

// Trees of acts are played against one shared UI target, and their length is measured in frames,
// at 30 frames to a second of play. Count installs the finish callback, which raises finishes and
// sets done; FramesUntil steps the world until done is set and returns the number of frames run.
// Count therefore has to come before Play, and a test that measures twice clears done in between.
// The tests cover serial and parallel timing, empty lists, replay, stopping, and acts destroyed in
// mid-play.
class ActTree : public ::testing::Test {
 protected:
  ActTree() {
    engine::GameObject* g = world.AddTarget("Target", {0.f, 0.f});
    target = static_cast<engine::RectTransform*>(g->transform());
    world.Frames(1);
  }
  // Every act made here drives the same target's scale, starting from 1, so the final scale shows
  // which value was written last.
  std::shared_ptr<UIActScale> Scale(float seconds, float to = 2.f) {
    return std::make_shared<UIActScale>(target, 1.f, to, seconds);
  }
  // Frames until `done` (at most `limit`); the number run.
  int FramesUntil(const bool& done, int limit = 200) {
    int n = 0;
    // done is taken by reference because the finish callback changes it during a frame; a copy
    // would keep the loop going to the limit. An act that never finishes returns 200, well outside
    // the ranges the tests expect.
    while (!done && n < limit) {
      world.Frames(1);
      ++n;
    }
    return n;
  }

  UiWorld world;
  engine::RectTransform* target = nullptr;
  int finishes = 0;
  bool done = false;
  void Count(Act& act) {
    // The callback holds the fixture's this pointer, which stays valid because the acts are locals
    // of the test body and go first.
    act.SetFinishCallBack([this](Act*) {
      ++finishes;
      done = true;
    });
  }
};

TEST_F(ActTree, SerialOfThreeOneSecondScalesFinishesOnceAfterThreeSeconds) {
  ActSerial serial;
  for (int i = 0; i < 3; ++i) serial.AddChildAct(Scale(1.f));
  Count(serial);
  serial.Play();
  const int frames = FramesUntil(done);
  // Three scales of one second each make 3 x 30 = 90 frames; the tolerance of 2 allows for steps
  // lost or gained at frame boundaries.
  EXPECT_NEAR(frames, 90, 2);
  // A further second of frames would expose a second finish.
  world.Frames(30);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(serial.playing());
  EXPECT_NEAR(target->localScale().x, 2.f, 1e-3f);
}

TEST_F(ActTree, ParallelFinishesWithItsLongestChildAndMixesColourPositionAndScale) {
  ActParallel parallel;
  auto* image = target->gameObject()->GetComponent<engine::Image>();
  parallel.AddChildAct(std::make_shared<UIActColor>(target, engine::Color::White(),
                                                    engine::Color(1.f, 0.f, 0.f, 1.f), 1.f));
  parallel.AddChildAct(
      std::make_shared<UIActPosition>(target, glm::vec3(0.f), glm::vec3(100.f, 50.f, 0.f), 2.f));
  parallel.AddChildAct(Scale(0.5f, 3.f));
  Count(parallel);
  parallel.Play();
  const int frames = FramesUntil(done);
  // The longest child takes 2 seconds, so 60 frames. Run one after another, the three would need
  // 3.5 seconds, or 105 frames.
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(finishes, 1);
  // White to red takes green from 1 to 0, so the green channel shows that the colour tween reached
  // its end.
  EXPECT_NEAR(image->color.g, 0.f, 1e-3f);
  EXPECT_NEAR(target->anchoredPosition().x, 100.f, 1e-2f);
  EXPECT_NEAR(target->localScale().y, 3.f, 1e-3f);
}

TEST_F(ActTree, DelayedChildStartsLateInASerialTree) {
  ActSerial serial;
  auto first = Scale(1.f);
  auto second = Scale(1.f);
  second->SetDely(0.5f);
  serial.AddChildAct(first);
  serial.AddChildAct(second);
  Count(serial);
  serial.Play();
  // The delay counts from the second child's turn: 1 + 0.5 + 1 = 2.5 seconds, or 75 frames.
  EXPECT_NEAR(FramesUntil(done), 75, 2);
}

TEST_F(ActTree, ChildrenCannotChangeWhilePlayingAndAreAddedOnce) {
  ActSerial serial;
  auto child = Scale(1.f);
  serial.AddChildAct(child);
  serial.AddChildAct(child);
  EXPECT_EQ(serial.children().size(), 1u) << "the same child twice is added once";
  serial.Play();
  serial.AddChildAct(Scale(1.f));
  serial.RemoveChildAct(child);
  EXPECT_EQ(serial.children().size(), 1u) << "refused while playing";
  serial.AddChildAct(std::shared_ptr<Act>());
  EXPECT_EQ(serial.children().size(), 1u);
}

TEST_F(ActTree, EmptyListsFinishAtOnceOrNever) {
  ActSerial serial;
  Count(serial);
  serial.Play();
  // No frame has run yet: the callback fires inside Play, so callers must be ready for it before
  // Play returns.
  EXPECT_EQ(finishes, 1) << "an empty serial list finishes during Play";
  EXPECT_FALSE(serial.playing());
  serial.Play();
  EXPECT_EQ(finishes, 2) << "and plays, and finishes, again";
  EXPECT_FALSE(serial.playing());

  ActParallel parallel;
  // Both lists count into the same fixture field, so the two serial finishes are cleared first.
  finishes = 0;
  Count(parallel);
  parallel.Play();
  world.Frames(30);
  EXPECT_EQ(finishes, 0) << "an empty parallel list never finishes";
  EXPECT_TRUE(parallel.playing());
}

// A serial list plays again after it finished, its children from the first.
TEST_F(ActTree, AFinishedSerialListPlaysAgain) {
  ActSerial serial;
  serial.AddChildAct(Scale(0.5f));
  serial.AddChildAct(Scale(0.5f));
  Count(serial);
  serial.Play();
  EXPECT_NEAR(FramesUntil(done), 30, 2);
  // Still true from the first run; left alone, FramesUntil would return 0 at once.
  done = false;
  serial.Play();
  EXPECT_TRUE(serial.playing());
  EXPECT_NEAR(FramesUntil(done), 30, 2);
  EXPECT_EQ(finishes, 2);
}

// Destroying an act while something still calls back into it: a list while its
// child's tween or delayed start runs, a leaf while its tween runs, a list and its
// child at once. Nothing calls the destroyed act (the sanitizer build sees any use
// after free); a child that lives on still finishes for itself.
TEST_F(ActTree, DestroyingAnActWhileAChildOrTweenRunsIsSafe) {
  struct Case {
    const char* name;
    float childDelay;
    bool keepChild;
  };
  const Case cases[] = {
      {"list gone while its child's tween runs", 0.f, true},
      {"list gone while its child waits for its delay", 0.5f, true},
      {"list and child gone while the tween runs", 0.f, false},
  };
  for (const Case& c : cases) {
    for (bool serialList : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (serialList ? " (serial)" : " (parallel)"));
      std::shared_ptr<UIActScale> child = Scale(0.5f);
      // Half a second is 15 frames, so after the 5 frames run below the delayed child is still
      // waiting when its list goes.
      child->SetDely(c.childDelay);
      // Watches the child without keeping it alive, so expired() can show that no tween or
      // callback still owns it.
      std::weak_ptr<UIActScale> watched = child;
      {
        std::unique_ptr<ActList> list;
        if (serialList) {
          list = std::make_unique<ActSerial>();
        } else {
          list = std::make_unique<ActParallel>();
        }
        list->AddChildAct(child);
        Count(*list);
        list->Play();
        world.Frames(5);
        // Gives up the test's own reference, so the child goes together with the list at the end
        // of this block.
        if (!c.keepChild) child.reset();
      }
      // Enough for the slowest case: delay and tween take 30 frames together and 5 have run, which
      // leaves 25.
      world.Frames(45);
      EXPECT_EQ(finishes, 0) << "the destroyed list calls nobody";
      if (c.keepChild) {
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->finished()) << "the child's own play still ends";
      } else {
        EXPECT_TRUE(watched.expired());
      }
    }
  }
  // The same check without a list: the tween lasts 15 frames, the leaf goes after 5, and 30 more
  // run well past the point where it would have finished.
  auto leaf = Scale(0.5f);
  Count(*leaf);
  leaf->Play();
  world.Frames(5);
  leaf.reset();
  world.Frames(30);
  EXPECT_EQ(finishes, 0) << "a leaf destroyed while its tween runs";
}

TEST_F(ActTree, StoppedParallelCallsNoFinish) {
  ActParallel parallel;
  parallel.AddChildAct(Scale(1.f));
  parallel.AddChildAct(Scale(2.f));
  Count(parallel);
  parallel.Play();
  world.Frames(10);
  parallel.Stop();
  // With the 10 frames before Stop this makes 100, past the 60 that the longer child would need.
  world.Frames(90);
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(parallel.playing());
  // Stop leaves the list in place; Release is what empties it of children.
  parallel.Release();
  EXPECT_TRUE(parallel.children().empty());
}

}  // namespace
