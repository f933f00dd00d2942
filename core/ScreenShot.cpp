/*
 * Turns a key press or a direct call into a PNG capture. Update polls the key and calls the
 * ScreenShotEvent without arguments, which builds a name from the channel, screen size and local
 * time and passes it to the overload that makes the folder and saves the file.
 */
#include "core/ScreenShot.h"

#include <fmt/format.h>

#include <system_error>

#include "core/LocalClock.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

void ScreenShot::Awake() {
  if (engine::SceneManager::HasCurrent())
    engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

void ScreenShot::Update() {
  if (engine::Input::GetKeyDown(kc)) ScreenShotEvent();
}

// An empty prefix, channel "TapTap", size 1920 by 1080 and time 09:05:07 give
// "TapTap_1920X1080_9_5_7".
std::string ScreenShot::DescriptiveName(const std::string& prefix, const std::string& channel,
                                        int width, int height, const DateTime& now) {
  return prefix + channel + fmt::format("_{0}X{1}_", width, height) +
         fmt::format("{0}_{1}_{2}", now.hour, now.minute, now.second);
}

std::filesystem::path ScreenShot::Folder() {
  return engine::Application::persistentDataPath() / kFolderName;
}

void ScreenShot::ScreenShotEvent() {
  ScreenShotEvent(DescriptiveName(prefix, channelType, engine::Screen::width(),
                                  engine::Screen::height(), LocalClock::Now()));
}

void ScreenShot::ScreenShotEvent(const std::string& fileName) {
  // With an error code, a failure is reported here instead of thrown; a folder that already exists
  // is not an error.
  std::error_code ec;
  std::filesystem::create_directories(Folder(), ec);
  if (ec) {
    engine::Log::Error("ScreenShot: cannot make the folder '{}': {}", Folder().string(),
                       ec.message());
    return;
  }
  // Counted like a taken screenshot even when the capture fails (logged).
  ++i;
  engine::RenderSystem* render = engine::RenderSystem::Find();
  // The extension is appended as text, so dots inside fileName are kept.
  const std::filesystem::path path = Folder() / (fileName + ".png");
  if (!render) {
    engine::Log::Error("ScreenShot: no render system to capture '{}'", path.string());
    return;
  }
  // A failed capture leaves lastPath_ at the previous successful one.
  if (render->SavePNG(path.string())) lastPath_ = path;
}

void ScreenShot::RegisterType(engine::TypeRegistry& registry) {
  // ScreenShotEvent is overloaded, so the typed pointer selects the version without arguments for
  // registration.
  void (ScreenShot::*shot)() = &ScreenShot::ScreenShotEvent;
  registry.Register<ScreenShot, engine::Behaviour>("ScreenShot")
      .Field("prefix", &ScreenShot::prefix)
      .Field("channelType", &ScreenShot::channelType)
      .Field("kc", &ScreenShot::kc)
      .Field("i", &ScreenShot::i)
      .Method("ScreenShotEvent", shot);
}
