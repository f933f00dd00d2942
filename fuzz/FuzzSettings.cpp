// libFuzzer harness: any bytes as the data folder's settings.json.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/PlatformSettings.h"

namespace {

const std::filesystem::path& SettingsPath() {
  // Runs once per process, at the first input. The process id in the folder name keeps fuzzers
  // running side by side from overwriting each other's file.
  static const std::filesystem::path path = [] {
    engine::Log::SetEchoToStderr(false);
    auto dir =
        std::filesystem::temp_directory_path() / ("tp-fuzz-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / "settings.json";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // The inner scope closes the stream, so the bytes are flushed before ReadSettingsFile opens
    // the path; trunc drops the tail of a longer previous input.
    std::ofstream out(SettingsPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::PlatformSettings settings;
  std::string error;
  settings.ReadSettingsFile(SettingsPath(), error);
  return 0;
}
