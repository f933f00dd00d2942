// The app-covered pause (Clock::HoldPause): what a full-screen ad stops, and that all
// of it goes on where it stood when the last holder lets go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"
#include "engine/run/ScriptDriver.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/NextFrame.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The same step as the script driver's, so 30 frames make one second.
constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

// Counts each kind of frame callback separately, as a pause may stop one kind and not another.
class Counter : public Behaviour {
 public:
  int updates = 0;
  int lateUpdates = 0;
  int fixedUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

// Counts once when started and once per resume, and never ends by itself. The int must outlive the
// last resume, since only its address is kept.
Coroutine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await NextFrame{};
  }
}

class AppPauseTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // Declared first because the members below call Add on it or create objects while it exists.
  Engine engine;
  CoroutineRunner& runner = engine.Add<CoroutineRunner>();
  TweenManager& tweens = engine.Add<TweenManager>();
  GameObject* level = GameObject::Create("Level");
  Counter* levelCounter = level->AddComponent<Counter>();
  // Only the address identifies the holder, so the value does not matter. HoldPause and
  // ReleasePause must be given the same address.
  const int holder = 0;  // any address names a holder
};

TEST_F(AppPauseTest, GameTimeAndFixedStepsStandWhileUnscaledTimeRuns) {
  // Some frames run first, so that the values compared later are not just their starting zeros.
  Frames(3);
  const double time = Time::time();
  const double unscaled = Time::unscaledTime();
  const int fixed = levelCounter->fixedUpdates;
  Time::HoldPause(&holder);
  Frames(30);
  EXPECT_TRUE(Time::paused());
  EXPECT_DOUBLE_EQ(Time::time(), time);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
  // The 30 paused frames still add one second of unscaled time.
  EXPECT_NEAR(Time::unscaledTime(), unscaled + 1.0, 1e-4);
  EXPECT_EQ(levelCounter->fixedUpdates, fixed);
  Time::ReleasePause(&holder);
  Frames(3);
  // Only the three new frames count, 0.1 s in all. The second spent paused is not made up
  // afterwards.
  EXPECT_NEAR(Time::time(), time + 0.1, 1e-4);
  EXPECT_GT(levelCounter->fixedUpdates, fixed);
}

TEST_F(AppPauseTest, OnlyThePersistentSceneGetsFrameWork) {
  GameObject* overlay = GameObject::Create("Overlay");
  // Moves the overlay to the persistent scene, whose objects go on getting Update and LateUpdate
  // during the pause, as something drawn over the game needs.
  SceneManager::Current().DontDestroyOnLoad(overlay);
  auto* overlayCounter = overlay->AddComponent<Counter>();
  Frames(1);
  Time::HoldPause(&holder);
  Frames(5);
  EXPECT_EQ(levelCounter->updates, 1);
  EXPECT_EQ(levelCounter->lateUpdates, 1);
  // One frame before the pause and five during it, while the level's counter stays at 1.
  EXPECT_EQ(overlayCounter->updates, 6);
  EXPECT_EQ(overlayCounter->lateUpdates, 6);
  Time::ReleasePause(&holder);
  Frames(1);
  EXPECT_EQ(levelCounter->updates, 2);
}

TEST_F(AppPauseTest, TheLastOfSeveralHoldersEndsThePause) {
  const int other = 0;
  Time::HoldPause(&holder);
  Time::HoldPause(&other);
  Time::HoldPause(&holder);  // holding twice is holding once
  // One release undoes both holds of this holder. Holders are therefore kept as a set and not as a
  // count, and only the other one still keeps the pause.
  Time::ReleasePause(&holder);
  EXPECT_TRUE(Time::paused());
  Time::ReleasePause(&other);
  EXPECT_FALSE(Time::paused());
}

// The pause must neither end these nor let them jump ahead on release: both go on from the state
// they had when it began.
TEST_F(AppPauseTest, CoroutinesAndTweensOfTheLevelWaitWhereTheyStood) {
  int frames = 0;
  runner.Start(levelCounter, CountFrames(&frames));
  Tweens::DOMove(level->transform(), {3.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
  Frames(3);
  const int framesBefore = frames;
  const float xBefore = level->transform()->position().x;
  Time::HoldPause(&holder);
  Frames(30);
  EXPECT_EQ(frames, framesBefore);
  EXPECT_FLOAT_EQ(level->transform()->position().x, xBefore);
  Time::ReleasePause(&holder);
  Frames(2);
  // Two frames give two resumes. The 30 paused ones are not caught up.
  EXPECT_EQ(frames, framesBefore + 2);
  EXPECT_GT(level->transform()->position().x, xBefore);
}

TEST(AppPauseAudioTest, EverySoundStopsAndGoesOnWithThePause) {
  Engine engine;
  AudioSystem& audio = engine.Add<AudioSystem>(AudioSystem::kHeadless);
  GameObject* speaker = GameObject::Create("Speaker");
  auto* source = speaker->AddComponent<AudioSource>();
  // 2000 samples in one channel at 1000 a second last two seconds. The test steps less than half a
  // second in total, so the clip cannot run out and isPlaying must still be true at the end.
  source->set_clip(std::make_shared<AudioClip>(std::vector<std::int16_t>(2000), 1, 1000));
  source->Play();
  engine.Step(kFrame);
  const int holder = 0;
  Time::HoldPause(&holder);
  engine.Step(kFrame);
  EXPECT_TRUE(audio.paused());
  // Read after a step has run under the hold, so that the ten steps that follow are compared with
  // a pause already in effect.
  const float at = source->time();
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(source->time(), at);
  Time::ReleasePause(&holder);
  engine.Step(kFrame);
  EXPECT_FALSE(audio.paused());
  EXPECT_TRUE(source->isPlaying());
  // One more step after the pause has ended gives the playback position time to move on.
  engine.Step(kFrame);
  EXPECT_GT(source->time(), at);
}

}  // namespace
