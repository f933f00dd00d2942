#pragma once
// A decoded sound: interleaved signed 16-bit PCM, `channels` samples per frame at
// `frequency` frames per second. Decoded with libsndfile from .wav, .ogg or .flac;
// loaded through Resources ("Sound/jump" finds assets/Sound/jump.wav, .ogg, .flac).
// The browser build has no libsndfile and decodes .wav only (WavDecoder).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class TypeRegistry;

class AudioClip : public Asset {
 public:
  static void RegisterType(TypeRegistry& registry);

  AudioClip() = default;
  AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

  // Decodes a whole file; null with `error` set (naming the file) when it cannot.
  static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string& error);
  // The Resources loader: tries .wav, .ogg, .flac. A missing or undecodable clip
  // yields null and is logged once per resource path.
  static std::shared_ptr<AudioClip> LoadResource(const std::string& resourcePath);
  // Installs LoadResource as the Resources loader for AudioClip.
  static void RegisterLoader();

  const std::vector<std::int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // frames per second
  std::size_t frameCount() const;
  float length() const;  // seconds

 private:
  std::vector<std::int16_t> samples_;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace engine
