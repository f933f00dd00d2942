#pragma once
// Helpers shared by the core tests: a log recorder, silent WAV clips written to a
// scratch assets folder, and a clean platform and preference state.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/LogRecorder.h"

namespace coretest {

using LogCapture = testsupport::LogRecorder;

// A mono 16-bit WAV of silence, `seconds` long at 1000 frames per second.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds) {
  const std::uint32_t rate = 1000;
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t dataBytes = frames * 2;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::vector<char> silence(dataBytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Registers the types, empties the preferences, resets the platform (English device,
// desktop channel, no Android bridge) and points Resources at `assetsRoot`; restores
// the assets root and the bridge when it ends.
class CleanState {
 public:
  explicit CleanState(const std::filesystem::path& assetsRoot = TRICKPATH_ASSETS)
      : previousRoot_(engine::Resources::root()),
        previousBridge_(engine::AndroidBridge::Instance()) {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    engine::Log::SetEchoToStderr(false);
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Application::Reset();
    engine::AndroidBridge::SetInstance(nullptr);
    engine::Resources::SetRoot(assetsRoot);
  }
  ~CleanState() {
    engine::Resources::SetRoot(previousRoot_);
    engine::AndroidBridge::SetInstance(previousBridge_);
    engine::Application::Reset();
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Log::SetEchoToStderr(true);
  }
  CleanState(const CleanState&) = delete;
  CleanState& operator=(const CleanState&) = delete;

  // Sets the device language and the channel the build reports.
  static void SetDevice(engine::SystemLanguage language, const std::string& channel = "desktop") {
    engine::PlatformSettings settings;
    settings.language = language;
    settings.channel = channel;
    settings.headless = true;
    engine::Application::Configure(settings);
  }

 private:
  std::filesystem::path previousRoot_;
  engine::AndroidBridge* previousBridge_;
};

}  // namespace coretest
