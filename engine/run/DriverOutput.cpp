/*
 * Forwards engine events to the script driver: log lines, preference writes, clip starts, opened
 * addresses and toasts each become one driver_.Emit call with named fields. The constructor
 * attaches the listeners and keeps their ids, and the destructor detaches them by those ids. The
 * listeners capture `this`, so they must be gone before the object is, and the driver must outlive
 * it. The sound claim is one function shared by all instances, set apart from any of them.
 */
#include "engine/run/DriverOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/run/ScriptDriver.h"

namespace engine {
namespace {

std::function<bool(const ClipStartedEvent&)>& SoundClaim() {
  static std::function<bool(const ClipStartedEvent&)> claimed;
  return claimed;
}

}  // namespace

void DriverOutput::SetSoundClaim(std::function<bool(const ClipStartedEvent&)> claimed) {
  SoundClaim() = std::move(claimed);
}

DriverOutput::DriverOutput(ScriptDriver& driver) : driver_(driver) {
  logId_ = Log::AddListener([this](LogLevel level, const std::string& text) {
    driver_.Emit("log", {{"level", Log::LevelName(level)}, {"text", text}});
  });
  prefId_ = PlayerPrefs::Instance().AddWriteListener(
      [this](const std::string& key, const std::string& value) {
        driver_.Emit("pref", {{"key", key}, {"value", value}});
      });
  if (auto* audio = driver.engine().Find<AudioSystem>()) {
    soundId_ = audio->AddClipStartedListener([this](const ClipStartedEvent& e) {
      // Asked at each clip start, so a claim set after construction still counts. The emptiness
      // test comes first because calling an empty std::function throws.
      if (SoundClaim() && SoundClaim()(e)) return;
      driver_.Emit("sound", {{"clip", e.clipPath}, {"channel", e.sourceName}, {"loop", e.loop}});
    });
  }
  urlId_ = Application::AddUrlListener([this](const std::string& url) {
    driver_.Emit("url", {{"address", url}});
  });
  // Toasts are heard only from the desktop bridge; with another bridge or none, toastId_ stays 0.
  if (auto* bridge = dynamic_cast<DesktopAndroidBridge*>(AndroidBridge::Instance())) {
    toastId_ = bridge->AddToastListener([this](const std::string& text) {
      driver_.Emit("toast", {{"text", text}});
    });
  }
}

DriverOutput::~DriverOutput() {
  Log::RemoveListener(logId_);
  PlayerPrefs::Instance().RemoveWriteListener(prefId_);
  if (auto* audio = driver_.engine().Find<AudioSystem>())
    audio->RemoveClipStartedListener(soundId_);
  Application::RemoveUrlListener(urlId_);
  if (auto* bridge = dynamic_cast<DesktopAndroidBridge*>(AndroidBridge::Instance())) {
    if (toastId_) bridge->RemoveToastListener(toastId_);
  }
}

}  // namespace engine
