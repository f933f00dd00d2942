#pragma once
// Where the game's assets are, found at run time so that no build folder's path is
// compiled in and an installed game runs from wherever it was installed:
//   TRICKPATH_ASSETS when set (tests, tools),
//   <prefix>/share/trickpath/assets beside <prefix>/bin/trickpath (an installed game),
//   assets/ next to the executable (the build folder links it to the source tree's).
// A folder counts only when it holds BuildSettings.json.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Environment.h"

namespace engine {

class AssetsLocation {
 public:
  static constexpr const char* kVariable = "TRICKPATH_ASSETS";
  static constexpr const char* kMarkerFile = "BuildSettings.json";

  // The assets folder, or nullopt with `error` naming every place looked at.
  static std::optional<std::filesystem::path> Find(const EnvLookup& env,
                                                   const std::filesystem::path& executableDir,
                                                   std::string& error);
  // The folder of the running executable (from /proc/self/exe), empty when unknown.
  static std::filesystem::path ExecutableDir();
};

}  // namespace engine
