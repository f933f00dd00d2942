/*
 * Turns a WAV file into an AudioClip in memory. SDL reads the file, Decode checks channels, rate
 * and frame count, ToSigned16 changes the sample format, and the samples are trimmed to whole
 * frames. Each failure returns null with the reason in `error`.
 */
#include "engine/audio/WavDecoder.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

// Lets unique_ptr release SDL's buffer, so each return after a successful load frees it.
struct WavFree {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

// The decoded bytes converted to signed 16-bit in the machine's order; false when
// SDL cannot convert the format.
bool ToSigned16(const SDL_AudioSpec& wavSpec, const Uint8* data, Uint32 length,
                std::vector<std::int16_t>& out) {
  SDL_AudioCVT cvt;
  // Channels and rate are the same on both sides, so only the sample format changes. The result is
  // negative on failure, 0 when nothing needs converting and positive otherwise.
  const int built = SDL_BuildAudioCVT(&cvt, wavSpec.format, wavSpec.channels, wavSpec.freq,
                                      AUDIO_S16SYS, wavSpec.channels, wavSpec.freq);
  if (built < 0) return false;
  // SDL converts in place, so the buffer needs room for growth: with len_mult 2, 1000 input bytes
  // get 2000.
  std::vector<Uint8> work(static_cast<std::size_t>(length) *
                          static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  if (length > 0) std::memcpy(work.data(), data, length);
  if (built > 0) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    length = static_cast<Uint32>(cvt.len_cvt);
  }
  out.resize(length / sizeof(std::int16_t));
  if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * sizeof(std::int16_t));
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> WavDecoder::Decode(const std::filesystem::path& file,
                                              std::string& error) {
  const std::string name = file.string();
  SDL_AudioSpec wavSpec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(name.c_str(), &wavSpec, &raw, &length)) {
    error = "cannot decode '" + name + "': " + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Uint8, WavFree> owned(raw);
  if (wavSpec.channels == 0 || wavSpec.freq <= 0) {
    error = "cannot decode '" + name + "': no channels or no sample rate";
    return nullptr;
  }
  const std::int64_t frameBytes =
      std::int64_t{SDL_AUDIO_BITSIZE(wavSpec.format) / 8} * wavSpec.channels;
  if (frameBytes > 0 && length / frameBytes > kMaxFrames) {
    error = "cannot decode '" + name + "': " + std::to_string(length / frameBytes) +
            " frames is out of range";
    return nullptr;
  }
  std::vector<std::int16_t> samples;
  if (!ToSigned16(wavSpec, raw, length, samples)) {
    error = "cannot decode '" + name + "': " + SDL_GetError();
    return nullptr;
  }
  // Drops an incomplete last frame: 7 stereo samples become 6. The channel count was checked
  // above, so the modulo never divides by zero.
  samples.resize(samples.size() - samples.size() % wavSpec.channels);
  return std::make_shared<AudioClip>(std::move(samples), wavSpec.channels, wavSpec.freq);
}

}  // namespace engine
