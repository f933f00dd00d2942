/*
 * Runs the sound manager on a headless audio system with short silent clips and checks how it
 * hands out effect channels, mutes, scales volumes, changes pitch and stores its switches. Time
 * moves only when a test steps the engine, so whether a clip has ended follows from the number of
 * frames stepped. The manager is created by the first Instance() call and applies the stored
 * switches in the frame after it, so preferences have to be written before that frame. Preferences
 * and the assets folder are shared state, which a CleanState set up ahead of each engine takes
 * care of.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "CoreTestSupport.h"
#include "core/SoundManager.h"
#include "core/TransferSettings.h"
#include "core/TransferState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/kernel/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/ScriptDriver.h"
#include "support/ScratchDir.h"

namespace {

using engine::AudioSource;
using engine::PlayerPrefs;

// The frame counts in these tests rest on this step being a thirtieth of a second: 20 frames make
// 0.67 s.
constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

// A scratch assets folder with Sound/long (1 s), Sound/short (0.5 s) and Sound/bgm1 (2 s).
std::filesystem::path SoundAssets() {
  // Both statics are built on the first call and kept until the process ends, so the clips are
  // written once and stay available to every test that asks for the folder.
  static const testsupport::ScratchDir scratch("trickpath-core-sound");
  static const std::filesystem::path root = [] {
    const std::filesystem::path& dir = scratch.path();
    coretest::WriteSilentWav(dir / "Sound/long.wav", 1.f);
    coretest::WriteSilentWav(dir / "Sound/short.wav", 0.5f);
    coretest::WriteSilentWav(dir / "Sound/bgm1.wav", 2.f);
    // Needed by the test that plays SoundType::Jump, since that overload looks up a clip named
    // after the enum value.
    coretest::WriteSilentWav(dir / "Sound/Jump.wav", 0.5f);
    return dir;
  }();
  return root;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() : state(SoundAssets()) {
    // Added in the constructor so that audio is in place before a test body first asks for the
    // manager.
    engine.Add<engine::AudioSystem>(engine::AudioSystem::kHeadless);
  }

  // The manager after its first frame (the stored switches are applied then).
  SoundManager* Started() {
    // This call creates the manager if the test has none yet, and the single frame after it lets
    // the stored switches take effect.
    SoundManager* manager = SoundManager::Instance();
    Frames(1);
    return manager;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Gives the position in the effect list, or -1 for a channel outside it, such as the music
  // channel. Tests use it to show which channel was picked, not merely that one was.
  static int IndexOf(const SoundManager& manager, const AudioSource* channel) {
    for (std::size_t i = 0; i < manager.audioChannels.size(); ++i) {
      if (manager.audioChannels[i].get() == channel) return static_cast<int>(i);
    }
    return -1;
  }

  // Declared before the engine, so it is built first and destroyed last: the engine starts on
  // clean preferences with the assets folder already set.
  coretest::CleanState state;
  engine::Engine engine;
};

TEST_F(SoundManagerTest, MakesTenEffectChannelsAndOneMusicChannelOnItsOwnPersistentObject) {
  SoundManager* manager = Started();
  ASSERT_EQ(manager->audioChannels.size(), 10u);
  // A set of addresses drops duplicates, so ten effect channels plus the music channel reach a
  // size of 11 only if none of them is shared.
  std::set<AudioSource*> distinct;
  for (auto& channel : manager->audioChannels) {
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->gameObject(), manager->gameObject());
    EXPECT_FALSE(channel->isPlaying()) << "no channel starts by itself";
    distinct.insert(channel.get());
  }
  ASSERT_TRUE(manager->musicChannel);
  distinct.insert(manager->musicChannel.get());
  EXPECT_EQ(distinct.size(), 11u);
  EXPECT_EQ(manager->gameObject()->scene(), engine.scenes().persistentScene());
}

TEST_F(SoundManagerTest, EleventhEffectIsDroppedAndTheFirstChannelToFinishIsReused) {
  SoundManager* manager = Started();
  coretest::LogCapture log;
  for (int i = 0; i < 10; ++i) {
    // Channel 6 gets the 0.5 s clip and the others the 1 s clip, so exactly one channel, and not
    // the first in the list, comes free early.
    AudioSource* channel = manager->PlayAudio(i == 6 ? "short" : "long", false, 1.f);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(IndexOf(*manager, channel), i) << "channels are taken in list order";
  }
  // With all ten channels playing there is none to hand out: the call logs one error and returns
  // null, so callers have to expect null.
  EXPECT_EQ(manager->PlayAudio("long", false, 1.f), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "null == audio source"), 1);
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(manager->audioChannels[i]->isPlaying()) << "nothing was stolen: " << i;

  Frames(20);  // 0.67 s: the short effect on channel 6 has ended, the others play on
  AudioSource* reused = manager->PlayAudio("long", false, 1.f);
  EXPECT_EQ(IndexOf(*manager, reused), 6);
  EXPECT_EQ(manager->PlayAudio("long", false, 1.f), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "null == audio source"), 2);

  Frames(40);  // every effect has ended: the first channel in list order is free again
  // The last effect to end is the 1 s clip restarted on channel 6 after 20 frames. It is over by
  // about frame 50, and 60 have been stepped, so the search begins again at channel 0.
  EXPECT_EQ(IndexOf(*manager, manager->FindAudioChannel()), 0);
}

TEST_F(SoundManagerTest, MissingClipPlaysNothingAndLeavesTheChannelFree) {
  SoundManager* manager = Started();
  AudioSource* channel = manager->PlayAudio("no_such_clip", false, 1.f);
  // Null is kept for "no free channel". A missing clip still returns the chosen channel, only
  // without a clip.
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->clip(), nullptr);
  EXPECT_FALSE(channel->isPlaying());
  // A channel counts as free when it is not playing, so the failed request does not use it up.
  EXPECT_EQ(manager->FindAudioChannel(), channel);
}

TEST_F(SoundManagerTest, SoundTypePlaysTheClipOfItsName) {
  SoundManager* manager = Started();
  // The enum value is turned into its name and then into a path, Jump giving "Sound/Jump";
  // renaming a value therefore means renaming its clip as well.
  AudioSource* channel = manager->PlayAudio(SoundType::Jump);
  ASSERT_NE(channel, nullptr);
  ASSERT_NE(channel->clip(), nullptr);
  EXPECT_EQ(channel->clip()->path(), "Sound/Jump");
  EXPECT_FALSE(channel->loop());
}

TEST_F(SoundManagerTest, EffectsSwitchedOffStillPlayMutedAndOccupyTheirChannel) {
  SoundManager* manager = Started();
  manager->StopSound();
  EXPECT_FALSE(manager->SoundOpen());
  // The fallback 0 is neither of the two switch values (the table further down stores 1 for on and
  // 2 for off), so this passes only if the switch was really written.
  EXPECT_EQ(PlayerPrefs::Instance().GetInt("SoundQuor", 0), SoundManager::SOUND_MUTE);

  AudioSource* channel = manager->PlayAudio("long", false, 1.f);
  ASSERT_NE(channel, nullptr);
  // Switching effects off mutes them instead of refusing them. The effect runs its full length in
  // silence and holds its channel, which is why ResumeSound() can make it audible partway through.
  EXPECT_TRUE(channel->mute());
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_NE(manager->FindAudioChannel(), channel);

  manager->ResumeSound();
  EXPECT_TRUE(manager->SoundOpen());
  EXPECT_FALSE(channel->mute());
  EXPECT_EQ(PlayerPrefs::Instance().GetInt("SoundQuor", 0), SoundManager::SOUND_OPEN);
}

TEST_F(SoundManagerTest, MusicSwitchMutesOnlyTheMusicChannelAndIsStored) {
  SoundManager* manager = Started();
  manager->PlayMusic("bgm1", true, 0.2f);
  manager->StopMusic();
  EXPECT_FALSE(manager->MusicOpen());
  EXPECT_TRUE(manager->musicChannel->mute());
  // Muted music keeps running, so switching it back on continues it where it has got to and does
  // not start it again.
  EXPECT_TRUE(manager->musicChannel->isPlaying());
  for (auto& channel : manager->audioChannels) EXPECT_FALSE(channel->mute());
  EXPECT_EQ(PlayerPrefs::Instance().GetInt("MusicKey", 0), SoundManager::SOUND_MUTE);
  manager->ResumeMusic();
  EXPECT_FALSE(manager->musicChannel->mute());
  EXPECT_EQ(PlayerPrefs::Instance().GetInt("MusicKey", 0), SoundManager::SOUND_OPEN);
}

// Not a fixture test, because each row must store its preferences before the engine and the
// manager exist.
TEST(SoundManagerStoredSwitches, AreAppliedBeforeTheFirstFrame) {
  struct Case {
    const char* name;
    // False leaves the key absent, and the number in the next field is then ignored. That
    // separates "nothing stored" from a stored 0.
    bool storeSound;
    int soundQuor;
    bool storeMusic;
    int musicKey;
    bool soundOpen;
    bool musicOpen;
  };
  const Case cases[] = {
      {"nothing stored", false, 0, false, 0, true, true},
      {"effects off", true, 2, false, 0, false, true},
      {"music off", false, 0, true, 2, true, false},
      {"both on", true, 1, true, 1, true, true},
      {"unknown value 0 changes nothing", true, 0, true, 0, true, true},
      {"unknown value 7 changes nothing", true, 7, true, 7, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row gets its own state and engine, so neither a stored key nor a manager carries over
    // from the row before.
    coretest::CleanState state(SoundAssets());
    if (c.storeSound) PlayerPrefs::Instance().SetInt("SoundQuor", c.soundQuor);
    if (c.storeMusic) PlayerPrefs::Instance().SetInt("MusicKey", c.musicKey);
    engine::Engine engine;
    engine.Add<engine::AudioSystem>(engine::AudioSystem::kHeadless);
    SoundManager* manager = SoundManager::Instance();
    // Holds even for the row that stores "effects off": the stored value is not looked at until
    // the step below.
    EXPECT_TRUE(manager->SoundOpen()) << "the switches start on";
    engine.Step(kFrame);
    EXPECT_EQ(manager->SoundOpen(), c.soundOpen);
    EXPECT_EQ(manager->MusicOpen(), c.musicOpen);
    for (auto& channel : manager->audioChannels) EXPECT_EQ(channel->mute(), !c.soundOpen);
    EXPECT_EQ(manager->musicChannel->mute(), !c.musicOpen);
    if (c.storeSound) {
      // The fallback -1 is stored by no row, so a key that had been removed would show up here as
      // a mismatch.
      EXPECT_EQ(PlayerPrefs::Instance().GetInt("SoundQuor", -1), c.soundQuor)
          << "an unknown value is left as stored";
    }
  }
}

TEST_F(SoundManagerTest, ChangePitchReachesOnlyChannelsPlayingAtThatMoment) {
  SoundManager* manager = Started();
  AudioSource* shortOne = manager->PlayAudio("short", false, 1.f);  // channel 0
  AudioSource* longOne = manager->PlayAudio("long", false, 1.f);    // channel 1
  // Only channels 0 and 1 are playing now, so only they drop to 0.7; the eight idle ones stay at
  // 1.
  manager->ChangePitch();
  EXPECT_FLOAT_EQ(shortOne->pitch(), 0.7f);
  EXPECT_FLOAT_EQ(longOne->pitch(), 0.7f);
  for (int i = 2; i < 10; ++i) EXPECT_FLOAT_EQ(manager->audioChannels[i]->pitch(), 1.f) << i;

  Frames(25);  // 0.83 s: the short effect at pitch 0.7 (0.71 s) has ended
  ASSERT_FALSE(shortOne->isPlaying());
  // Channel 0 is the first free one again. Starting a clip does not reset the pitch, so the new
  // effect inherits 0.7 from the channel.
  AudioSource* reused = manager->PlayAudio("long", false, 1.f);
  EXPECT_EQ(reused, shortOne);
  EXPECT_FLOAT_EQ(reused->pitch(), 0.7f) << "a reused channel keeps the pitch it had at the change";
  // Channel 1 is still busy, as its 1 s clip lasts 1.43 s at pitch 0.7 and only 0.83 s have
  // passed. The next free channel is 2, which the change never reached.
  AudioSource* idle = manager->PlayAudio("long", false, 1.f);
  EXPECT_EQ(IndexOf(*manager, idle), 2);
  EXPECT_FLOAT_EQ(idle->pitch(), 1.f);

  manager->ResumePitch();
  // Channels 0 and 1 come back from 0.7, so from here on it no longer matters which channel an
  // effect lands on.
  for (auto& channel : manager->audioChannels) EXPECT_FLOAT_EQ(channel->pitch(), 1.f);
}

TEST(SoundManagerVolumes, StoredFactorsScaleEffectsAndMusic) {
  struct Case {
    const char* name;
    // When false, neither key is written and both factors are expected to act as 1.
    bool stored;
    float audioVolume;
    float musicVolume;
    float effectVol;
    // The stored effects factor times the volume passed to PlayAudio, for example 0.5 x 0.6 = 0.3
    // in the last row.
    float expectedEffect;
    float expectedMusic;  // for PlayMusic("bgm1", true, 0.2)
  };
  const Case cases[] = {
      {"defaults: music at 0.2", false, 1.f, 1.f, 1.f, 1.f, 0.2f},
      {"half volumes", true, 0.5f, 0.5f, 1.f, 0.5f, 0.1f},
      {"effect vol scales too", true, 0.5f, 1.f, 0.6f, 0.3f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::CleanState state(SoundAssets());
    // Written before the manager is created, because it takes its factors from the preferences
    // when it starts.
    if (c.stored) {
      PlayerPrefs::Instance().SetFloat("audioVolume", c.audioVolume);
      PlayerPrefs::Instance().SetFloat("musicVolume", c.musicVolume);
    }
    engine::Engine engine;
    engine.Add<engine::AudioSystem>(engine::AudioSystem::kHeadless);
    SoundManager* manager = SoundManager::Instance();
    engine.Step(kFrame);
    manager->PlayMusic("bgm1", true, 0.2f);
    // Compared with a tolerance because the volume is a product of floats, such as 0.5 x 0.2, and
    // need not be exact.
    EXPECT_NEAR(manager->musicChannel->volume(), c.expectedMusic, 1e-6);
    EXPECT_TRUE(manager->musicChannel->loop());
    EXPECT_TRUE(manager->musicChannel->isPlaying());
    AudioSource* channel = manager->PlayAudio("short", false, c.effectVol);
    ASSERT_NE(channel, nullptr);
    EXPECT_NEAR(channel->volume(), c.expectedEffect, 1e-6);
  }
}

// A new music factor, from the comfort screen's step or an applied transfer code, sets
// the running music where a restart would start it: factor x the game's 0.2.
TEST_F(SoundManagerTest, AChangedMusicFactorKeepsTheMusicsOwnVolume) {
  // Two routes to the same factor: the setter, and a transfer state holding 75 percent. Both must
  // leave the manager and the running music alike.
  const std::function<void(SoundManager&)> toThreeQuarters[] = {
      [](SoundManager& sound) { sound.SetMusicVolume(0.75f); },
      [](SoundManager&) {
        TransferState state;
        // Filled from the current settings first, so that the test itself alters nothing but the
        // music percentage before applying the state.
        TransferSettings::Read(state);
        state.musicPercent = 75;
        TransferSettings::Apply(state);
      },
  };
  SoundManager* manager = Started();
  for (const auto& change : toThreeQuarters) {
    // Puts the factor back to 1, since the previous route left it at 0.75 and the next one would
    // otherwise have nothing to change.
    manager->SetMusicVolume(1.f);
    manager->PlayMusic("bgm1", true, 0.2f);
    ASSERT_NEAR(manager->musicChannel->volume(), 0.2f, 1e-6);
    change(*manager);
    EXPECT_NEAR(manager->musicVolume, 0.75f, 1e-6);
    // 0.75 x 0.2 = 0.15. Setting the channel to the bare factor would give 0.75, well above the
    // 0.2 it was playing at.
    EXPECT_NEAR(manager->musicChannel->volume(), 0.15f, 1e-6) << "quieter, not louder";
    manager->PlayMusic("bgm1", true, 0.2f);
    // Starting the music again still gives 0.15, so the factor is applied once to the 0.2 passed
    // in; applied twice it would give 0.1125.
    EXPECT_NEAR(manager->musicChannel->volume(), 0.15f, 1e-6) << "as after a restart";
  }
}

TEST_F(SoundManagerTest, PlayMusicReplacesWhatThePreviousMusicPlayed) {
  SoundManager* manager = Started();
  manager->PlayMusic("bgm1", true, 0.2f);
  // Moves the first music a third of a second forward, so that the time of 0 checked below can
  // only come from a fresh start.
  Frames(10);
  manager->PlayMusic("long", false, 1.f);
  EXPECT_EQ(manager->musicChannel->clip()->path(), "Sound/long");
  EXPECT_NEAR(manager->musicChannel->time(), 0.f, 1e-6);
  EXPECT_FALSE(manager->musicChannel->loop());
  for (auto& channel : manager->audioChannels)
    EXPECT_FALSE(channel->isPlaying()) << "music uses no effect channel";
}

TEST_F(SoundManagerTest, SavedVolumesAreReadBackAndClearingRemovesClips) {
  SoundManager* manager = Started();
  manager->audioVolume = 0.25f;
  manager->musicVolume = 0.75f;
  manager->SaveVolume();
  // Overwrites both factors so that the values read back must come from the preferences and not
  // from the fields.
  manager->audioVolume = manager->musicVolume = 1.f;
  manager->InitVolume();
  EXPECT_FLOAT_EQ(manager->audioVolume, 0.25f);
  EXPECT_FLOAT_EQ(manager->musicVolume, 0.75f);

  manager->PlayAudio("long", false, 1.f);
  manager->PlayMusic("bgm1", true, 1.f);
  manager->ClearAllAudioClip();
  // This call empties the effect channels alone; the music clip survives it and needs
  // ClearMusicAudioClip().
  for (auto& channel : manager->audioChannels) EXPECT_EQ(channel->clip(), nullptr);
  EXPECT_NE(manager->musicChannel->clip(), nullptr);
  manager->ClearMusicAudioClip();
  EXPECT_EQ(manager->musicChannel->clip(), nullptr);
}

TEST_F(SoundManagerTest, IsRegisteredWithItsFieldsAndTheSoundTypeNames) {
  // Lookup here is by text, so renaming the class, a field or a method without its registration is
  // caught by this test and not by the compiler.
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("SoundManager");
  ASSERT_NE(info, nullptr);
  for (const char* field : {"audioChannelCount", "audioChannels", "musicChannel", "soundOpen",
                            "musicOpen", "audioVolume", "musicVolume"}) {
    EXPECT_NE(info->FindField(field), nullptr) << field;
  }
  for (const char* method :
       {"StopSound", "ResumeSound", "StopMusic", "ResumeMusic", "ChangePitch", "ResumePitch"}) {
    EXPECT_NE(info->FindMethod(method), nullptr) << method;
  }
  const engine::EnumInfo* names = engine::TypeRegistry::Instance().FindEnum(typeid(SoundType));
  ASSERT_NE(names, nullptr);
  // The names matter beyond display, because playing a SoundType finds its clip by name. Both
  // directions are checked, number to name and name to number.
  EXPECT_EQ(names->NameOf(0), "OpenDoor");
  EXPECT_EQ(names->NameOf(10), "IceItem");
  EXPECT_EQ(names->ValueOf("BrickBroken"), 6);
}

}  // namespace
