#pragma once
// Resources by path relative to assets/, without extension ("Art/door",
// "Level/L_Guide"). A path that could leave assets/ (absolute, "..", backslashes,
// NUL) is refused with a logged error. Each asset type registers a loader; loaded
// assets are cached per type and path until ClearCache.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
 public:
  using Loader = std::function<std::shared_ptr<void>(const std::string& resourcePath)>;

  static void SetRoot(const std::filesystem::path& assetsRoot);
  static const std::filesystem::path& root();

  // True when the path is a plain relative resource path that stays inside assets/.
  static bool IsSafePath(const std::string& resourcePath);
  // The file for a resource path, trying each extension in order (".json", ".svg",
  // ...); nullopt when refused (logged) or when no such file exists.
  static std::optional<std::filesystem::path> Resolve(const std::string& resourcePath,
                                                      const std::vector<std::string>& extensions);
  // Reads a whole file found by Resolve; nullopt when absent or refused.
  static std::optional<std::string> ReadText(const std::string& resourcePath,
                                             const std::vector<std::string>& extensions);

  template <typename T>
  static void RegisterLoader(
      std::function<std::shared_ptr<T>(const std::string& resourcePath)> loader) {
    loaders()[typeid(T)] = [loader](const std::string& p) {
      return std::static_pointer_cast<void>(loader(p));
    };
  }
  // Loads (or returns the cached) asset of type T; null when refused, missing or
  // malformed (the loader logs why).
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& resourcePath) {
    return std::static_pointer_cast<T>(LoadUntyped(typeid(T), resourcePath));
  }
  static std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& resourcePath);
  static bool HasLoader(std::type_index type);
  static void ClearCache();

 private:
  static std::map<std::type_index, Loader>& loaders();
};

}  // namespace engine
