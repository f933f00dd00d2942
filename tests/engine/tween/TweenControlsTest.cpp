/*
 * Follows a tween through its handle: delay, capture of the start, progress, loops, pause,
 * restart, completion and kill. MoveX starts a linear move that counts its completions, Frames
 * advances the engine, and X reads the result. A tween of one second takes thirty frames, so a
 * linear position is the frame count over thirty times the distance. Once a tween has been killed
 * its handle stays usable but does nothing, which several tests rely on.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/tween/TweenTestFixture.h"

using namespace engine;
using engine::testing::TweenTestFixture;

namespace {

class TweenControlsTest : public TweenTestFixture {
 protected:
  TweenHandle MoveX(float to, float duration = 1.f) {
    return Tweens::DOMove(t, {to, 0.f, 0.f}, duration).SetEase(Ease::Linear).OnComplete([this] {
      ++completions;
    });
  }
  float X() const { return t->position().x; }
  int completions = 0;
};

TEST_F(TweenControlsTest, AdvancesFromTheNextFrameAndEndsExactlyOnTime) {
  TweenHandle h = Tweens::DOMove(t, {3.f, 0.f, 0.f}, 1.f);
  EXPECT_EQ(X(), 0.f) << "nothing moves inside the call";
  Frames(15);
  EXPECT_NEAR(X(), 2.25f, 1e-4f) << "out-quad by default: 3 x 0.75 at half time";
  // Frame 29 is still short of the target; frame 30 must land on it without rounding error, hence
  // the exact comparison below.
  Frames(14);
  EXPECT_LT(X(), 3.f);
  EXPECT_TRUE(h.IsPlaying());
  Frames(1);
  EXPECT_EQ(t->position(), glm::vec3(3.f, 0.f, 0.f));
  EXPECT_FALSE(h.IsActive()) << "auto-killed on completion";
  EXPECT_EQ(h.lock(), nullptr);
}

TEST_F(TweenControlsTest, StartIsCapturedWhenTheDelayEnds) {
  MoveX(1.f).SetDelay(0.5f);
  Frames(10);
  t->SetPosition({0.f, 4.f, 0.f});  // moved by someone else during the delay
  // Five frames finish the 0.5 s delay and fifteen play half the move. y runs from the captured 4
  // to 0, so it reads 2; a start captured at the call would have left it at 0.
  Frames(5 + 15);
  EXPECT_NEAR(t->position().y, 2.f, 1e-4f) << "half way from the position at start time";
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(TweenControlsTest, RestartRewindsToTheCapturedStartWithoutCapturingAgain) {
  t->SetPosition({1.f, 0.f, 0.f});
  // Without SetAutoKill(false) the tween would be gone after its first play and Restart would have
  // nothing to act on.
  TweenHandle h = MoveX(5.f).SetAutoKill(false).SetDelay(0.2f);
  Frames(6 + 30);
  EXPECT_EQ(X(), 5.f);
  EXPECT_TRUE(h.IsActive()) << "kept alive after completion";
  EXPECT_TRUE(h.IsComplete());

  // Passing false skips the 0.2 s delay, so fifteen frames reach the middle between 1 and 5.
  // Passing true waits those six frames again.
  h.Restart(false);
  EXPECT_EQ(X(), 1.f) << "back at the captured start at once";
  Frames(15);
  EXPECT_NEAR(X(), 3.f, 1e-4f);

  h.Restart(true);
  Frames(6);
  EXPECT_EQ(X(), 1.f) << "waits out its delay at the start";
  Frames(15);
  EXPECT_NEAR(X(), 3.f, 1e-4f);
  Frames(15);
  // The first and third plays finish; the second is cut off half way by Restart and does not
  // count.
  EXPECT_EQ(completions, 2) << "once per play";
}

TEST_F(TweenControlsTest, CompleteJumpsToTheEndAndRunsTheCallbackOnce) {
  TweenHandle h = MoveX(2.f);
  Frames(3);
  h.Complete();
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(completions, 1);
  h.Complete();
  // The tween already ended at the first Complete, so neither the second one nor a completing kill
  // may run the callback again.
  h.Kill(true);
  Frames(40);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenControlsTest, CompleteBeforeItStartedStillEndsAtTheTarget) {
  TweenHandle h = MoveX(2.f).SetDelay(1.f);
  // No frame has run and the delay is still pending, so this ends a tween whose start has not been
  // captured yet.
  h.Complete();
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlsTest, KillLeavesTheTargetWhereItIs) {
  TweenHandle h = MoveX(2.f);
  Frames(15);
  h.Kill();
  EXPECT_NEAR(X(), 1.f, 1e-4f);
  Frames(30);
  EXPECT_NEAR(X(), 1.f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(h.IsActive());
  h.Restart();  // a dead handle is harmless
  h.SetEase(Ease::InQuad).Play();
  EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenControlsTest, KillWithCompleteEndsAndCallsBack) {
  TweenHandle h = MoveX(2.f);
  Frames(5);
  h.Kill(true);
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControlsTest, DestroyedTargetDiesSilently) {
  int writes = 0;
  Component* owner = object->AddComponent<Behaviour>();
  TweenHandle move = MoveX(2.f);
  // Its target is a component of the doomed object rather than the transform, so both kinds of
  // target are covered.
  TweenHandle fade = Tweens::DOFloat(Ref<Object>(owner), 0.f, 1.f, 1.f, [&](float) { ++writes; });
  Frames(5);
  engine.scenes().Destroy(object);
  Frames(1);  // destroyed at the end of this frame
  // Counted only now because the tween may still write during the frame in which its target is
  // destroyed.
  const int writesBefore = writes;
  Frames(40);
  EXPECT_EQ(writes, writesBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  move.Complete();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenControlsTest, KeepsRunningOnAnInactiveObject) {
  object->SetActive(false);
  MoveX(2.f);
  Frames(30);
  EXPECT_EQ(X(), 2.f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  // A negative count loops without end.
  int loops;
  std::vector<std::pair<int, float>> framesAndX;  // cumulative frames -> expected x
  // Counts the end of the whole tween, not of each loop.
  int completions;
};

class TweenLoopTest : public TweenControlsTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, FollowsTheLoopPattern) {
  const LoopCase& c = GetParam();
  TweenHandle h = MoveX(1.f).SetLoops(c.loops, c.type);
  int done = 0;
  for (auto [frame, x] : c.framesAndX) {
    // Table frames are cumulative, so only the difference to the frames already run is stepped.
    Frames(frame - done);
    done = frame;
    EXPECT_NEAR(X(), x, 1e-4f) << c.name << " at frame " << frame;
  }
  EXPECT_EQ(completions, c.completions);
  // With auto-kill left on, a finished tween is inactive and an endless one stays active.
  EXPECT_EQ(h.IsActive(), c.completions == 0);
}

// Each loop takes thirty frames. At frame 36 Yoyo is six frames into its way back, 1 - 0.2 = 0.8,
// while Restart is six frames into a new run, 0.2. An even number of Yoyo loops ends at the start
// and an odd number at the target; for Endless, frame 300 closes the tenth loop, so x is 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Yoyo", LoopType::Yoyo, 2, {{15, 0.5f}, {30, 1.f}, {36, 0.8f}, {60, 0.f}}, 1},
        LoopCase{"YoyoThree", LoopType::Yoyo, 3, {{45, 0.5f}, {90, 1.f}}, 1},
        LoopCase{"Restart", LoopType::Restart, 2, {{36, 0.2f}, {60, 1.f}}, 1},
        LoopCase{"Endless", LoopType::Yoyo, -1, {{45, 0.5f}, {300, 0.f}, {315, 0.5f}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControlsTest, PauseHoldsAndPlayResumes) {
  TweenHandle h = MoveX(1.f);
  Frames(6);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  Frames(20);
  EXPECT_NEAR(X(), 0.2f, 1e-4f);
  h.Play();
  Frames(6);
  EXPECT_NEAR(X(), 0.4f, 1e-4f);
  EXPECT_TRUE(h.IsPlaying());
}

TEST_F(TweenControlsTest, IgnoringTheTimeScaleRunsWhilePaused) {
  GameObject* other = GameObject::Create("Menu");
  // At scale 0 the frames still carry real time, which only the tween that ignores the scale uses.
  engine.clock().SetTimeScale(0.f);
  MoveX(1.f);
  Tweens::DOMove(other->transform(), {1.f, 0.f, 0.f}, 1.f)
      .SetEase(Ease::Linear)
      .SetIgnoreTimeScale(true);
  Frames(15);
  EXPECT_EQ(X(), 0.f);
  EXPECT_NEAR(other->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(TweenControlsTest, KillTweensOfTakesTheTargetAndItsObjectsComponents) {
  GameObject* other = GameObject::Create("Other");
  Component* owner = object->AddComponent<Behaviour>();
  float faded = 0.f;
  MoveX(2.f);
  Tweens::DOScale(t, 2.f, 1.f);
  Tweens::DOFloat(Ref<Object>(owner), 0.f, 1.f, 1.f, [&](float v) { faded = v; });
  TweenHandle untouched = Tweens::DOMove(other->transform(), {1.f, 0.f, 0.f}, 1.f);
  Frames(3);
  // Counts the move and the scale on the transform plus the float tween owned by the Behaviour,
  // all reached through their object.
  EXPECT_EQ(Tweens::KillTweensOf(object), 3);
  glm::vec3 here = t->position();
  float fadedHere = faded;
  Frames(10);
  EXPECT_EQ(t->position(), here);
  EXPECT_EQ(faded, fadedHere);
  EXPECT_TRUE(untouched.IsPlaying());
  // Passing true completes the tween before removing it, so x jumps to exactly 1.
  EXPECT_EQ(Tweens::KillTweensOf(other->transform(), true), 1);
  EXPECT_EQ(other->transform()->position().x, 1.f);
}

TEST_F(TweenControlsTest, CallbackMayStartTheNextTween) {
  // The first move ends in frame 15 and the chained one takes its first step in frame 16. By frame
  // 29 it has done 14 of its 15 steps from 1 to 0, leaving 1/15.
  MoveX(1.f, 0.5f).OnComplete([this] { MoveX(0.f, 0.5f); });
  Frames(15);
  EXPECT_EQ(X(), 1.f);
  Frames(14);
  EXPECT_NEAR(X(), 1.f / 15.f, 1e-4f) << "the chained tween starts the frame after";
  Frames(1);
  EXPECT_EQ(X(), 0.f);
}

TEST_F(TweenControlsTest, NullTargetOrNoManagerGivesAnEmptyHandle) {
  EXPECT_FALSE(Tweens::DOMove(nullptr, {1.f, 0.f, 0.f}, 1.f).IsActive());
  // The target is valid here, so the missing manager is the only reason for the empty handle, just
  // as the null target was above.
  Engine bare;  // becomes the current engine, without a TweenManager
  EXPECT_FALSE(Tweens::DOMove(t, {1.f, 0.f, 0.f}, 1.f).IsActive());
}

}  // namespace
