#pragma once
// Saves the last drawn frame as a PNG when the capture key goes down or on
// ScreenShotEvent, into the "screenshots" folder of the data folder
// (Application::persistentDataPath()/screenshots, created when needed). The file
// name is prefix, the channel's name, "_<width>X<height>_" in screen pixels and
// "<hour>_<minute>_<second>" of the local time (no leading zeros), then ".png".
// Marks its object to survive scene loads when created. Needs a RenderSystem; without
// one (or before anything was drawn) the capture fails with a logged error.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/DateTime.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ScreenShot : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kFolderName = "screenshots";

  std::string prefix;
  // Name of the distribution channel written into the file name ("TapTap", ...).
  std::string channelType = "None";
  // Key name (engine key names, e.g. "S").
  std::string kc = "S";
  std::int32_t i = 0;  // screenshots taken

  void Awake() override;
  void Update() override;

  void ScreenShotEvent();
  // Captures to fileName + ".png" inside the screenshots folder.
  void ScreenShotEvent(const std::string& fileName);

  // The descriptive name, without ".png".
  static std::string DescriptiveName(const std::string& prefix, const std::string& channel,
                                     int width, int height, const DateTime& now);
  static std::filesystem::path Folder();
  // The path of the last capture (empty before the first).
  const std::filesystem::path& lastPath() const { return lastPath_; }

 private:
  std::filesystem::path lastPath_;
};
