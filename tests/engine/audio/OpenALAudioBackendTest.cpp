/*
 * Checks the OpenAL backend's voice states through a full life cycle and with an empty clip, then
 * how the audio system is made headless. The backend tests skip themselves when no device can be
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALAudioBackend.h"

using namespace engine;

namespace {

// Runs on OpenAL Soft's null driver (ALSOFT_DRIVERS=null) where there is no sound card.
TEST(OpenALAudioBackend, SourcesKeepStateGainAndLoopNatively) {
  std::string error;
  auto backend = OpenALAudioBackend::Open(error);
  if (!backend) GTEST_SKIP() << error;
  // One second of stereo silence. Looping keeps it from running out in real time between the
  // checks.
  auto clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(44100 * 2), 2, 44100);
  VoiceId v = backend->CreateVoice();
  ASSERT_NE(v, 0u);
  backend->SetClip(v, clip);
  backend->SetLoop(v, true);
  backend->SetGain(v, 0.f);
  backend->Play(v);
  EXPECT_EQ(backend->State(v), VoiceState::Playing);
  backend->Pause(v);
  EXPECT_EQ(backend->State(v), VoiceState::Paused);
  backend->Resume(v);
  EXPECT_EQ(backend->State(v), VoiceState::Playing);
  backend->Stop(v);
  EXPECT_EQ(backend->State(v), VoiceState::Stopped);
  backend->DestroyVoice(v);
  // A destroyed voice may still be queried and reads as stopped.
  EXPECT_EQ(backend->State(v), VoiceState::Stopped);
}

TEST(OpenALAudioBackend, UnplayableClipLeavesVoiceStopped) {
  std::string error;
  auto backend = OpenALAudioBackend::Open(error);
  if (!backend) GTEST_SKIP() << error;
  VoiceId v = backend->CreateVoice();
  // A clip without samples must not leave the voice playing.
  backend->SetClip(v, std::make_shared<AudioClip>(std::vector<std::int16_t>{}, 1, 44100));
  backend->Play(v);
  EXPECT_EQ(backend->State(v), VoiceState::Stopped);
}

TEST(AudioSystem, EnvironmentCanAskForHeadless) {
  ::setenv("TRICKPATH_AUDIO", "headless", 1);
  // The variable is read during construction, so it must be set before this line and can be
  // removed right after.
  AudioSystem system;
  ::unsetenv("TRICKPATH_AUDIO");
  EXPECT_TRUE(system.isHeadless());
  EXPECT_TRUE(AudioSystem(AudioSystem::kHeadless).isHeadless());
}

}  // namespace
