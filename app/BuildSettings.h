#pragma once
// The build's own record (assets/BuildSettings.json): the scene the game starts
// in and the game scene, the debug flag that switches logging, the distribution channel when none
// is given on the command line or in the user's settings. The version text is the build's (CMake's
// project version), never the file's.
#include <string>

class BuildSettings {
 public:
  std::string startScene = "Startup";
  // The scene the start-up scene hands over to, where scripted runs and --level begin.
  std::string gameScene = "Game";
  bool debug = true;
  std::string channel = "desktop";
  std::string version = GameVersion();

  // The version the build was made as, e.g. "0.1.0".
  static std::string GameVersion();

  // Reads the record; a missing or malformed file is logged and the defaults stay.
  static BuildSettings Load();
};
