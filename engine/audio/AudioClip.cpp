/*
 * Turns sound files into in-memory 16-bit PCM clips. A resource path is resolved to a file by
 * trying the extensions in order, so a .wav wins over an .ogg of the same name. Decode then reads
 * the whole file, and the clip is stamped with its resource path. Decode hands errors back as
 * text, while LoadResource logs them, at most once per location, through a process-wide set of
 * reported paths.
 */
#include "engine/audio/AudioClip.h"

#ifndef __EMSCRIPTEN__
#include <sndfile.h>
#endif

#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/WavDecoder.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
#ifdef __EMSCRIPTEN__
// No libsndfile in the browser: WAV only, through SDL.
const std::vector<std::string> kClipExtensions = {".wav"};
#else
const std::vector<std::string> kClipExtensions = {".wav", ".ogg", ".flac"};

// Anything longer is almost certainly a mistake in the data (10 minutes of stereo
// at 48 kHz is about 110 MB of PCM).
constexpr sf_count_t kMaxFrames = sf_count_t{WavDecoder::kMaxFrames};

struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
#endif

std::string ExtensionList() {
  std::string list;
  for (const std::string& e : kClipExtensions) list += (list.empty() ? "" : ", ") + e;
  return list;
}

std::set<std::string>& ReportedPaths() {
  static std::set<std::string> reported;
  return reported;
}

// Once per file location: the same path under another assets root is another clip.
void ReportOnce(const std::string& resourcePath, const std::string& message) {
  std::string key = (Resources::root() / resourcePath).string();
  if (ReportedPaths().insert(key).second) Log::Error("AudioClip: {}", message);
}
}  // namespace

// A channel count or frequency of zero or less becomes 1, so frameCount and length never divide by
// zero.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)),
      channels_(channels > 0 ? channels : 1),
      frequency_(frequency > 0 ? frequency : 1) {}

std::size_t AudioClip::frameCount() const {
  // Integer division drops an incomplete last frame: 5 samples in 2 channels count as 2 frames.
  return samples_.size() / static_cast<std::size_t>(channels_);
}

float AudioClip::length() const {
  return static_cast<float>(frameCount()) / static_cast<float>(frequency_);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file,
                                             std::string& error) {
#ifdef __EMSCRIPTEN__
  return WavDecoder::Decode(file, error);
#else
  SF_INFO info{};
  // The handle closes the file on each return path below, including the error ones.
  std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
  if (!handle) {
    error = "cannot decode '" + file.string() + "': " + sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels <= 0 || info.samplerate <= 0) {
    error = "cannot decode '" + file.string() + "': no channels or no sample rate";
    return nullptr;
  }
  // Checked before the buffer is sized, because the frame count comes from the file and decides
  // how much memory is allocated.
  if (info.frames < 0 || info.frames > kMaxFrames) {
    error = "cannot decode '" + file.string() + "': " + std::to_string(info.frames) +
            " frames is out of range";
    return nullptr;
  }
  std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) *
                                    static_cast<std::size_t>(info.channels));
  sf_count_t read = sf_readf_short(handle.get(), samples.data(), info.frames);
  if (read < 0) read = 0;
  // Keeps only the frames really delivered, so a file that ends early gives a shorter clip without
  // padding. A failed read counts as 0 frames and gives an empty clip, not an error.
  samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
  return std::make_shared<AudioClip>(std::move(samples), info.channels, info.samplerate);
#endif
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& resourcePath) {
  auto file = Resources::Resolve(resourcePath, kClipExtensions);
  if (!file) {
    ReportOnce(resourcePath, "missing clip '" + resourcePath + "' (looked for " + ExtensionList() +
                                 " under " + Resources::root().string() + ")");
    return nullptr;
  }
  std::string error;
  auto clip = Decode(*file, error);
  if (!clip) {
    ReportOnce(resourcePath, error);
    return nullptr;
  }
  clip->set_path(resourcePath);
  return clip;
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>([](const std::string& p) { return LoadResource(p); });
}

void AudioClip::RegisterType(TypeRegistry& registry) { registry.Register<AudioClip>("AudioClip"); }

}  // namespace engine
