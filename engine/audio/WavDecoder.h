#pragma once
// WAV decoding through SDL (SDL_LoadWAV_RW, then SDL's converter to signed 16-bit),
// for builds without libsndfile: the browser build decodes every clip with it. Any
// WAV that SDL reads (PCM of 8 to 32 bits, float, IMA and MS ADPCM, A-law, mu-law)
// comes out as interleaved signed 16-bit samples at the file's rate and channels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavDecoder {
 public:
  // Longer clips are refused (a mistake in the data): ten minutes at 48 kHz.
  static constexpr std::int64_t kMaxFrames = std::int64_t{48000} * 60 * 10;

  // Null with `error` naming the file when it cannot be read or decoded.
  static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
