#pragma once
// Puts the application's services into the running game, once, right after the
// start scene has loaded and before its first frame: the desktop ad network's
// settings (SimAdSettings), the SDK hub from its template "SDK/SDKManagerV2", and
// the Main object configured from the build's record (title TrickPath, version text,
// debug flag), and in development mode the bar chart UI/CuruePanel. Main's first frame then
// initialises the services, or shows the no-network box.
#include "app/BuildSettings.h"

class Main;

class AppBootstrap {
 public:
  AppBootstrap() = delete;

  static constexpr const char* kHubTemplate = "SDK/SDKManagerV2";
  static constexpr const char* kPrivacyTemplate = "UI/PrivacyUI";
  // Made in development mode (--dev) only: the bar chart of CuruePanel.
  static constexpr const char* kDevChartTemplate = "UI/CuruePanel";
  // Settings-file section whose switches override the hub's (desktop only).
  static constexpr const char* kServicesSection = "services";

  // Returns the new Main (null when no scene manager runs).
  static Main* Boot(const BuildSettings& build);
};
