#pragma once
// Start-up settings: the command line, then the optional settings file
// (<data>/settings.json, or --settings FILE; comments allowed). The command line wins
// where both set a value. Parse refuses bad input with an error that names the
// option or the file and field (with its line and column). A damaged file in the data
// folder is not refused: the settings stay on their defaults and settingsIgnored says
// why; a file given with --settings is refused.
//
//   trickpath [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--lang L]
//             [--channel C] [--screenshot DIR] [--dev] [--offline] [--render-all] [--level N]
//             [--startup]
//             [--settings FILE] [--size WxH] [--store-sim] [--verbose] [--no-threads]
//             [--no-persist]
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Environment.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

struct PlatformSettings {
  bool headless = false;
  std::filesystem::path scriptPath;  // empty: no script
  std::optional<std::uint64_t> seed;
  std::filesystem::path
      dataDir;  // resolved: --data-dir, $XDG_DATA_HOME/trickpath or ~/.local/share/trickpath
  SystemLanguage language = SystemLanguage::English;  // resolved: --lang, else the locale
  std::string channel = "desktop";  // distribution channel: --channel, else the file's "channel"
  std::filesystem::path screenshotDir;  // empty: no screenshots
  bool developmentMode = false;         // --dev
  bool verbose = false;                 // --verbose: info lines on the terminal too
  bool offline = false;                 // --offline
  bool storeSimulator = false;          // --store-sim: the store web services answered in-process
  bool renderAll = false;               // --render-all: headless runs draw every frame
  int level = 0;                        // --level N (1-based); 0: the normal start-up
  bool startup = false;                 // --startup: a scripted run goes through the start-up scene
  bool noThreads = false;               // --no-threads: no worker threads, as in the browser
  bool noPersist = false;  // --no-persist: the page's store failed; progress is not kept

  // A headless scripted run starts in the game scene with the services on, as
  // scripts written before the start-up scene expect, unless given --startup.
  bool ScriptSkipsStartup() const { return headless && !scriptPath.empty() && !startup; }
  bool sizeGiven = false;  // --size was on the command line
  int screenWidth = 1920;  // --size WxH: pixels of the headless surface or the first window
  int screenHeight = 1080;
  std::string version;  // the build's version, filled by the bootstrap

  // From the settings file.
  std::filesystem::path settingsFile;  // the file read, empty when there was none
  std::string settingsIgnored;  // why <data>/settings.json was ignored; empty when it was not
  std::vector<std::string> installedPackages;
  std::string fontPath;
  std::map<std::string, std::string> urls;         // named endpoints and pages
  nlohmann::json file = nlohmann::json::object();  // the whole file, for services' own sections

  // --help: the caller prints helpText and exits successfully.
  bool helpRequested = false;
  // --version: the caller prints the version and exits successfully.
  bool versionRequested = false;
  std::string helpText;

  // nullopt with `error` set when an option or the settings file is bad.
  static std::optional<PlatformSettings> Parse(int argc, const char* const* argv,
                                               std::string& error,
                                               const EnvLookup& env = ProcessEnvironment());
  // The data folder when --data-dir is not given.
  static std::filesystem::path DefaultDataDir(const EnvLookup& env);
  // Reads a settings file into this record; false with `error` naming the file and field.
  bool ReadSettingsFile(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
