#pragma once
// How the desktop ad network behaves: the "adNetwork" section of the settings file
// (<data>/settings.json), every field optional:
//   { "adNetwork": { "fillRate": 1, "failureRate": 0, "loadSeconds": 1.0,
//                    "loadFrames": 15, "rewardSeconds": 5, "interCloseSeconds": 2,
//                    "initFails": false, "seed": 1, "threaded": true } }
// "threaded" defaults to true in a window and false headless: headless loads take
// loadFrames game frames and complete on the main thread, so runs repeat exactly.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

struct SimAdSettings {
  static constexpr const char* kSettingsSection = "adNetwork";

  float fillRate = 1.f;           // 0..1: share of loads that get an ad
  float failureRate = 0.f;        // 0..1: share of loads that fail with a network error
  float loadSeconds = 1.f;        // threaded: real seconds a load takes
  int loadFrames = 15;            // not threaded: game frames a load takes (>= 1)
  float rewardSeconds = 5.f;      // a rewarded video's countdown, game seconds
  float interCloseSeconds = 2.f;  // an interstitial can be closed after this, game seconds
  bool initFails = false;         // start-up reports a failure (loads still work)
  std::uint32_t seed = 1;         // seeds fill and failure draws
  bool threaded = false;          // loads complete on a worker thread

  // Defaults for the run, then the section over them; false with `error` naming the
  // field when a value has the wrong type or range (the defaults stay then).
  static bool FromSettings(const nlohmann::json& settingsFile, bool headless, SimAdSettings& out,
                           std::string& error);
};
