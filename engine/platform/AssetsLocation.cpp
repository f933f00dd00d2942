/*
 * Picks the first folder that holds the marker file. A folder named by the environment variable is
 * the only one tried; otherwise places relative to the executable are tried in order. Failure
 * comes back as nullopt plus a message.
 */
#include "engine/platform/AssetsLocation.h"

#include <system_error>
#include <vector>

namespace engine {

namespace {

bool HoldsAssets(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code form makes an unreadable folder count as one without assets instead of
  // throwing.
  return std::filesystem::is_regular_file(folder / AssetsLocation::kMarkerFile, ec);
}

}  // namespace

std::optional<std::filesystem::path> AssetsLocation::Find(
    const EnvLookup& env, const std::filesystem::path& executableDir, std::string& error) {
  if (auto chosen = env(kVariable)) {
    // Asked for by name: never silently replaced by another folder.
    if (HoldsAssets(*chosen)) return std::filesystem::path(*chosen);
    error = std::string(kVariable) + "=" + *chosen + " has no " + kMarkerFile;
    return std::nullopt;
  }
  std::vector<std::filesystem::path> candidates;
  if (!executableDir.empty()) {
    candidates.push_back(
        (executableDir / ".." / "share" / "trickpath" / "assets").lexically_normal());
    candidates.push_back(executableDir / "assets");
  }
  for (const auto& folder : candidates) {
    if (HoldsAssets(folder)) return folder;
  }
  // With an empty executableDir there are no candidates, and the message lists none.
  error = "no assets folder found (looked in";
  for (const auto& folder : candidates) error += " " + folder.string();
  error += std::string("; set ") + kVariable + ")";
  return std::nullopt;
}

std::filesystem::path AssetsLocation::ExecutableDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace engine
