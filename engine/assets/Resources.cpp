/*
 * Maps resource paths to files under one root directory and keeps loaded assets in a cache shared
 * by the whole process. Text reads go through Resolve, which checks the path and tries the
 * extensions in turn. Typed loads go through LoadUntyped, which looks in the cache, then calls the
 * loader registered for the type. Loaders must therefore be registered before the first load of
 * their type.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/log/LogText.h"

namespace engine {
namespace {
std::filesystem::path& RootPath() {
  static std::filesystem::path root = "assets";
  return root;
}
// The type is part of the key, so one path can hold assets of different types side by side.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  return cache;
}
}  // namespace

std::map<std::type_index, Resources::Loader>& Resources::loaders() {
  static std::map<std::type_index, Loader> map;
  return map;
}

void Resources::SetRoot(const std::filesystem::path& assetsRoot) {
  RootPath() = assetsRoot;
  // Cached assets were read under the previous root, and their keys do not include it.
  ClearCache();
}

const std::filesystem::path& Resources::root() { return RootPath(); }

bool Resources::IsSafePath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos ||
      p.find('\0') != std::string::npos || p.find(':') != std::string::npos) {
    return false;
  }
  std::size_t start = 0;
  // `<=` lets a trailing slash produce a last, empty part: for "Art/" start reaches 4, the size,
  // and the path is refused.
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    std::string part =
        p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Resolve(
    const std::string& resourcePath, const std::vector<std::string>& extensions) {
  if (!IsSafePath(resourcePath)) {
    Log::Error("Resources: refused path {} (must stay inside assets/)",
               LogText::Quote(resourcePath));
    return std::nullopt;
  }
  // The order of `extensions` is the priority: the first one with a regular file decides.
  for (const std::string& ext : extensions) {
    std::filesystem::path file = RootPath() / (resourcePath + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      // Symbolic links must not lead out of assets/ either.
      auto real = std::filesystem::weakly_canonical(file, ec);
      auto base = std::filesystem::weakly_canonical(RootPath(), ec);
      // Both paths are resolved first, so a link's real target is compared; one outside the root
      // yields a path starting with "..".
      auto rel = real.lexically_relative(base);
      if (rel.empty() || *rel.begin() == "..") {
        Log::Error("Resources: refused path {} (leads outside assets/)",
                   LogText::Quote(resourcePath));
        return std::nullopt;
      }
      return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(const std::string& resourcePath,
                                               const std::vector<std::string>& extensions) {
  auto file = Resolve(resourcePath, extensions);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::shared_ptr<void> Resources::LoadUntyped(std::type_index type,
                                             const std::string& resourcePath) {
  auto key = std::make_pair(type, resourcePath);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto lit = loaders().find(type);
  if (lit == loaders().end()) {
    Log::Error("Resources: no loader for the type of {}", LogText::Quote(resourcePath));
    return nullptr;
  }
  if (!IsSafePath(resourcePath)) {
    Log::Error("Resources: refused path {} (must stay inside assets/)",
               LogText::Quote(resourcePath));
    return nullptr;
  }
  std::shared_ptr<void> asset = lit->second(resourcePath);
  // A failed load is not stored, so the next request tries again. A stored asset stays alive at
  // least until ClearCache.
  if (asset) cache[key] = asset;
  return asset;
}

bool Resources::HasLoader(std::type_index type) { return loaders().count(type) > 0; }

void Resources::ClearCache() { Cache().clear(); }

}  // namespace engine
