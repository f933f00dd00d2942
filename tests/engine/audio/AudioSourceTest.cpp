/*
 * Checks audio source playback against a headless backend whose clock moves with engine steps, so
 * no test waits in real time. The fixture builds an engine with that backend and one source
 * holding a one-second silent clip. Tests start, pause, mute or destroy the source, step a number
 * of frames, then read the source's state or the backend's voice count. Thirty frames make one
 * second, which the frame counts throughout rely on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/kernel/Engine.h"
#include "engine/run/ScriptDriver.h"

using namespace engine;

namespace {
constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;
constexpr int kRate = 1000;  // frames per second of the generated clips

// Makes a mono clip of zero samples; 0.5 s gives 500 samples at kRate. The path matters only to
// tests that look at which clip was started.
std::shared_ptr<AudioClip> SilentClip(float seconds, const std::string& path = "Sound/test") {
  auto clip = std::make_shared<AudioClip>(
      std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)), 1, kRate);
  clip->set_path(path);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The audio system is added before the source exists. The source gets its clip only after it is
  // already active, and that alone doesn't start it, so each test begins in silence.
  void SetUp() override {
    system = &engine.Add<AudioSystem>(AudioSystem::kHeadless);
    object = GameObject::Create("Speaker");
    source = object->AddComponent<AudioSource>();
    source->set_clip(SilentClip(1.f));
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // The cast is valid only because SetUp asked for the headless backend.
  HeadlessAudioBackend& backend() { return static_cast<HeadlessAudioBackend&>(system->backend()); }

  Engine engine;
  AudioSystem* system = nullptr;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

struct PlayCase {
  const char* name;
  bool loop;
  float pitch;
  int frames;
  bool playingAfter;
};

TEST_F(AudioSourceTest, PlayingStateFollowsGameClock) {
  // A clip ends after length / pitch: one second takes 30 frames at pitch 1, 15 at pitch 2 and 60
  // at pitch 0.5. The cases sit on either side of those limits.
  const PlayCase cases[] = {
      {"one second clip, 29 frames in", false, 1.f, 29, true},
      {"one second clip, 30 frames in", false, 1.f, 30, false},
      {"looping clip, 3 seconds in", true, 1.f, 90, true},
      {"pitch 2, 14 frames in", false, 2.f, 14, true},
      {"pitch 2, 15 frames in", false, 2.f, 15, false},
      {"pitch 0.5, 59 frames in", false, 0.5f, 59, true},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    source->set_loop(c.loop);
    source->set_pitch(c.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepFrames(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playingAfter);
    // The source is shared by all cases, and the looping one would otherwise still be playing when
    // the next begins.
    source->Stop();
  }
}

TEST_F(AudioSourceTest, LoopWrapsTimeAndPlayRestarts) {
  source->set_loop(true);
  source->Play();
  // 45 frames are 1.5 s, which wraps to 0.5 s in a one-second loop.
  StepFrames(45);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, MutedSourceStillPlaysSilently) {
  source->set_volume(0.8f);
  source->Play();
  source->set_mute(true);
  StepFrames(10);
  EXPECT_TRUE(source->isPlaying());
  // Mute is kept apart from volume, so the set value still reads back while muted.
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
  source->set_mute(false);
  // 10 muted frames and 20 audible ones add up to the clip's 30.
  StepFrames(20);
  EXPECT_FALSE(source->isPlaying());  // muting did not hold the clock
}

TEST_F(AudioSourceTest, VolumeIsClampedToUnitRange) {
  source->set_volume(3.f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  source->set_volume(-1.f);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
}

// The loop never ends by itself and the one-shot would last 150 frames, so silence can only come
// from disabling, deactivating or destroying. Voices are counted after one more step, which leaves
// the release until then to happen.
TEST_F(AudioSourceTest, DisableAndDestroyStopAndFreeVoices) {
  source->set_loop(true);
  source->Play();
  source->PlayOneShot(SilentClip(5.f));
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->set_enabled(true);
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);
  source->Play();
  engine.scenes().Destroy(object);
  StepFrames(1);
  EXPECT_EQ(backend().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayWhileDisabledIsRefused) {
  source->set_enabled(false);
  source->Play();
  source->PlayOneShot(SilentClip(1.f));
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsPositionUntilUnPause) {
  source->Play();
  StepFrames(15);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Two seconds pass, longer than the whole clip, yet the position stays at 0.5 s. The 15 frames
  // after UnPause then play the remaining half.
  StepFrames(60);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  StepFrames(15);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndEndOnTheirOwn) {
  source->set_volume(0.5f);
  source->PlayOneShot(SilentClip(0.5f), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend().voiceCount(), 1u);  // the source's own voice is not needed for a one-shot
  // 15 frames are the one-shot's full 0.5 s. Its voice is given back without any call to Stop.
  StepFrames(15);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend().voiceCount(), 0u);

  source->PlayOneShot(SilentClip(0.5f));
  // Stop also ends one-shots, not just the source's own clip.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

// The two pauses are independent. Under the listener's pause the clock stands still but the source
// still reports playing; under its own it does not. Lifting the listener's pause leaves the
// source's in force, so UnPause is needed before the last 15 frames can run.
TEST_F(AudioSourceTest, ListenerPauseHoldsEverySoundButKeepsItPlaying) {
  source->Play();
  StepFrames(15);
  AudioListener::set_pause(true);
  StepFrames(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4);
  source->Pause();  // paused by the game while the listener pause holds it
  AudioListener::set_pause(false);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  StepFrames(15);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeReachesTheDevice) {
  AudioListener::set_volume(0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(backend().masterGain(), 0.25f);
}

TEST_F(AudioSourceTest, ClipStartedListenerHearsPlayAndOneShot) {
  std::vector<ClipStartedEvent> heard;
  // The listener holds a reference to heard, so no clip may start once this test's locals are
  // gone.
  system->AddClipStartedListener([&](const ClipStartedEvent& e) { heard.push_back(e); });
  source->set_clip(SilentClip(1.f, "Sound/bgm"));
  source->set_loop(true);
  source->Play();
  source->Pause();
  source->UnPause();
  source->PlayOneShot(SilentClip(1.f, "Sound/jump"));
  // Two events for four calls: resuming with UnPause isn't reported as a new start.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].clipPath, "Sound/bgm");
  EXPECT_EQ(heard[0].sourceName, "Speaker");
  EXPECT_TRUE(heard[0].loop);
  EXPECT_FALSE(heard[0].oneShot);
  EXPECT_EQ(heard[1].clipPath, "Sound/jump");
  EXPECT_TRUE(heard[1].oneShot);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  GameObject* other = GameObject::Create("Music");
  // Deactivated first so that the clip is set before the source first becomes active. Nothing here
  // asks for playback on awake, so it is on by default.
  other->SetActive(false);
  auto* music = other->AddComponent<AudioSource>();
  music->set_clip(SilentClip(1.f));
  other->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStops) {
  source->Play();
  source->set_clip(SilentClip(2.f));
  EXPECT_FALSE(source->isPlaying());
}

// Uses no fixture, so the engine has no audio system. Play calls are accepted but start nothing,
// and the listener volume reads 1.
TEST(AudioSystem, WorksWithoutAnAudioSystem) {
  Engine engine;
  auto* source = GameObject::Create("Mute")->AddComponent<AudioSource>();
  source->set_clip(SilentClip(1.f));
  source->Play();
  source->PlayOneShot(SilentClip(1.f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

}  // namespace
