/*
 * Writes sound files into a scratch asset folder and checks what comes back when they are loaded
 * by resource path, which carries no extension. The fixture points the shared Resources root at
 * that folder and puts the old root back afterwards, while a recorder collects error-level log
 * lines. The first tests cover decoding, format conversion and failures. The later ones load a
 * template with an audio source and check its fields, playback on awake and refusal of a missing
 * clip.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/log/Log.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  // The old root has to be read before SetRoot replaces it, or TearDown would have nothing to
  // restore. The Sound folder is created here because libsndfile doesn't create directories.
  void SetUp() override {
    RegisterAudioTypes();
    previousRoot = Resources::root();
    fs::create_directories(root / "Sound");
    Resources::SetRoot(root);
  }
  void TearDown() override { Resources::SetRoot(previousRoot); }
  // Writes `frames` frames of a ramp per channel; returns false when libsndfile cannot.
  bool WriteSound(const std::string& name, int format, int channels, int rate, int frames) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open((root / "Sound" / name).c_str(), SFM_WRITE, &info);
    if (!f) return false;
    // Samples are interleaved, so the buffer holds one value per channel for each frame.
    std::vector<short> data(static_cast<std::size_t>(frames * channels));
    // The ramp runs over the interleaved samples from -10000 to 9900 in steps of 100, which fits a
    // short, then repeats. In stereo, neighbouring channels therefore differ by 100.
    for (std::size_t i = 0; i < data.size(); ++i)
      data[i] = static_cast<short>((i % 200) * 100 - 10000);
    sf_writef_short(f, data.data(), frames);
    // Closing completes the header and flushes the data, so the file is whole before a test loads
    // it.
    sf_close(f);
    return true;
  }

  fs::path previousRoot;
  testsupport::ScratchDir scratch{"tp-audio"};
  // Initialised from scratch, so it must stay declared after it.
  fs::path root = scratch.path();
  testsupport::LogRecorder errors{LogLevel::Error};
};

TEST_F(AudioClipTest, DecodesWavIntoPcm16) {
  ASSERT_TRUE(WriteSound("beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 4000));
  auto clip = Resources::Load<AudioClip>("Sound/beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->path(), "Sound/beep");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->frameCount(), 4000u);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  ASSERT_EQ(clip->samples().size(), 8000u);
  EXPECT_EQ(clip->samples()[0], -10000);
  // Sample 3 is the second channel of the second frame: 3 * 100 - 10000 = -9700. A lossless 16-bit
  // file must return it exactly.
  EXPECT_EQ(clip->samples()[3], -9700);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(AudioClipTest, TriesEachExtensionAndConvertsToPcm16) {
  struct Case {
    const char* file;
    const char* resource;
    int format;
    float tolerance;  // seconds; lossy codecs may pad
  };
  const Case cases[] = {
      {"a.flac", "Sound/a", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.f},
      {"b.ogg", "Sound/b", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.01f},
      {"c.wav", "Sound/c", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(WriteSound(c.file, c.format, 1, 22050, 11025));
    auto clip = Resources::Load<AudioClip>(c.resource);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // 11025 frames at 22050 Hz are 0.5 s. A tolerance of 0 demands the exact length; Vorbis is
    // allowed 0.01 s, about 220 frames.
    EXPECT_NEAR(clip->length(), 0.5f, c.tolerance);
  }
}

TEST_F(AudioClipTest, MissingClipIsLoggedOnceWithItsPath) {
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/nothing_here"), nullptr);
  // The second failed load returns null again but must not add another log line.
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/nothing_here"), nullptr);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].second.find("Sound/nothing_here"), std::string::npos);
}

TEST_F(AudioClipTest, UndecodableClipIsRefusedNamingTheFile) {
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(root / "Sound" / "broken.wav") << "this is not a sound";
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/broken"), nullptr);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].second.find("broken.wav"), std::string::npos);
}

}  // namespace

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/TemplateLoader.h"
#include "engine/kernel/Engine.h"

namespace {

TEST_F(AudioClipTest, TemplateSetsEverySourceFieldAndPlaysOnAwake) {
  RegisterEngineTypes();
  ASSERT_TRUE(WriteSound("bgm.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000));
  auto loaded = TemplateLoader::LoadText(R"({"name": "Music", "components": [
      {"type": "AudioSource", "clip": "Sound/bgm", "loop": true, "volume": 0.5, "pitch": 2,
       "mute": true, "playOnAwake": true}]})",
                                         "Music.json");
  ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors[0]);
  // Stays valid after the root is moved below, because the move hands over ownership and leaves
  // the object where it is.
  auto* source = loaded.root->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->path(), "Sound/bgm");
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_FLOAT_EQ(source->pitch(), 2.f);
  EXPECT_TRUE(source->mute());

  Engine engine;
  // The audio system has to be in place before the object is adopted, as playback on awake starts
  // at that point, without any step. The source is muted and still counts as playing.
  engine.Add<AudioSystem>(AudioSystem::kHeadless);
  GameObject::Adopt(std::move(loaded.root), nullptr);
  EXPECT_TRUE(source->isPlaying());
}

// One clip that can't be found fails the whole template; it isn't loaded with an empty clip.
TEST_F(AudioClipTest, TemplateWithMissingClipIsRefused) {
  RegisterEngineTypes();
  auto loaded = TemplateLoader::LoadText(
      R"({"name": "Music", "components": [{"type": "AudioSource", "clip": "Sound/absent"}]})",
      "Music.json");
  EXPECT_FALSE(loaded.ok());
}

}  // namespace
