/*
 * Sets up a scripted run in one constructor: the file is read whole, then the event echo, the
 * commands and the boot function are attached to the driver, and Begin comes last because it needs
 * them all.
 */
#include "engine/run/ScriptRun.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/run/EngineCommands.h"

namespace engine {

ScriptRun::ScriptRun(Engine& engine, const PlatformSettings& settings,
                     const std::function<void()>& boot,
                     const std::function<void(ScriptDriver&)>& addCommands)
    : driver_(engine, std::cout, settings.scriptPath.string()) {
  std::error_code ec;
  if (!settings.screenshotDir.empty())
    std::filesystem::create_directories(settings.screenshotDir, ec);
  // A folder opens as a stream and reads as nothing: the run would pass having done nothing.
  std::ifstream in;
  // The error_code overload returns false for a missing path instead of throwing, so that case
  // also ends in the Fail below.
  if (std::filesystem::is_regular_file(settings.scriptPath, ec))
    in.open(settings.scriptPath, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  // An empty file sets the fail bit on `text`, not on `in`, so it is no read error.
  if (!in.is_open() || in.bad()) {
    ScriptLine none;
    driver_.Fail(none, "cannot read the script file: not a readable file");
    return;
  }
  output_ = std::make_unique<DriverOutput>(driver_);
  EngineCommands::Register(driver_, settings.screenshotDir.string());
  if (addCommands) addCommands(driver_);
  driver_.SetBoot(boot);
  driver_.Begin(text.str());
}

}  // namespace engine
