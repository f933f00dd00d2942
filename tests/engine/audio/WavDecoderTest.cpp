// The browser's WAV path (SDL): every clip the game ships decodes as libsndfile (the
// desktop's) decodes it, and WAVs of other sample formats give the written signal.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Decodes each WAV in the asset folder with both decoders and requires identical samples, with no
// tolerance.
TEST(WavDecoderTest, EveryShippedClipDecodesAsLibsndfileDecodesIt) {
  int clips = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(TRICKPATH_ASSETS) / "Sound")) {
    if (entry.path().extension() != ".wav") continue;
    std::string error;
    auto expected = AudioClip::Decode(entry.path(), error);
    ASSERT_TRUE(expected) << error;
    auto decoded = WavDecoder::Decode(entry.path(), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->channels(), expected->channels()) << entry.path();
    EXPECT_EQ(decoded->frequency(), expected->frequency()) << entry.path();
    EXPECT_EQ(decoded->samples(), expected->samples()) << entry.path();
    ++clips;
  }
  // Without this, an empty or wrong folder would pass having compared nothing.
  EXPECT_GT(clips, 20);
}

class WavFormatsTest : public ::testing::Test {
 protected:
  // A sine of `frames` frames per channel written by libsndfile in `format`.
  fs::path Write(const std::string& name, int format, int channels, int rate, int frames) {
    fs::path path = dir / name;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    // Callers pass only the sample format; the WAV container is added here.
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // An empty path tells the caller that the file couldn't be created.
    if (!f) return {};
    std::vector<double> data(static_cast<std::size_t>(frames * channels));
    // The sine runs over the interleaved samples, so neighbouring channels are one step of 0.05
    // apart, and swapped channels would exceed the 16-bit tolerance. The peak of 0.5 stays well
    // clear of clipping.
    for (std::size_t i = 0; i < data.size(); ++i)
      data[i] = 0.5 * std::sin(static_cast<double>(i) * 0.05);
    sf_writef_double(f, data.data(), frames);
    sf_close(f);
    return path;
  }
  testsupport::ScratchDir scratch{"tp-wav"};
  // Taken from scratch, which must therefore be declared first.
  fs::path dir = scratch.path();
};

TEST_F(WavFormatsTest, OtherSampleFormatsComeOutAsTheWritten16BitSignal) {
  struct Case {
    const char* name;
    int format;
    int channels;
    int rate;
    // One 8-bit step spans 256 values at 16 bits, so 260 leaves a little room for rounding. The
    // other formats may be off by 2.
    int tolerance;  // 8-bit sources lose the low byte
  } cases[] = {
      {"pcm16_stereo.wav", SF_FORMAT_PCM_16, 2, 44100, 2},
      {"pcm8.wav", SF_FORMAT_PCM_U8, 1, 22050, 260},
      {"pcm24.wav", SF_FORMAT_PCM_24, 1, 48000, 2},
      {"float.wav", SF_FORMAT_FLOAT, 2, 32000, 2},
  };
  for (const Case& c : cases) {
    fs::path path = Write(c.name, c.format, c.channels, c.rate, 500);
    ASSERT_FALSE(path.empty()) << c.name;
    std::string error;
    auto decoded = WavDecoder::Decode(path, error);
    ASSERT_TRUE(decoded) << c.name << ": " << error;
    EXPECT_EQ(decoded->channels(), c.channels) << c.name;
    EXPECT_EQ(decoded->frequency(), c.rate) << c.name;
    ASSERT_EQ(decoded->samples().size(), static_cast<std::size_t>(500 * c.channels)) << c.name;
    int worst = 0;
    for (std::size_t i = 0; i < decoded->samples().size(); ++i) {
      // Recomputes the written sine at the same index, scaled to 16 bits, so the result is
      // compared with the intended signal and not with another decoder's output.
      const int written =
          static_cast<int>(std::lround(0.5 * std::sin(static_cast<double>(i) * 0.05) * 32767.0));
      // Keeps the largest deviation, so a bad format gives one failure with its size instead of
      // one per sample.
      worst = std::max(worst, std::abs(decoded->samples()[i] - written));
    }
    EXPECT_LE(worst, c.tolerance) << c.name;
  }
}

TEST_F(WavFormatsTest, AFileThatIsNoWavIsRefusedByName) {
  const fs::path path = dir / "noise.wav";
  // The text starts with the RIFF tag, so checking those four letters alone wouldn't be enough to
  // refuse it.
  std::ofstream(path) << "RIFF, but not really";
  std::string error;
  EXPECT_FALSE(WavDecoder::Decode(path, error));
  EXPECT_NE(error.find("noise.wav"), std::string::npos) << error;
  // The error string is reused from the call above, so it can name absent.wav only if this call
  // writes its own message.
  EXPECT_FALSE(WavDecoder::Decode(dir / "absent.wav", error));
  EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;
}

}  // namespace
