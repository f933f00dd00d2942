#pragma once
// The build's own record (assets/BuildSettings.json): the scene the game starts
// in and the game scene, the debug flag that switches logging, the distribution channel when none is
// given on the command line or in the user's settings, and the version text.
#include <string>

class BuildSettings {
 public:
  std::string startScene = "Startup";
  // The scene the start-up scene hands over to, where scripted runs and --level begin.
  std::string gameScene = "Game";
  bool debug = true;
  std::string channel = "desktop";
  std::string version = "0.1.0";

  // Reads the record; a missing or malformed file is logged and the defaults stay.
  static BuildSettings Load();
};
