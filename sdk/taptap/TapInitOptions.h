#pragma once
// How the TapTap SDK is started: the client id and token (a pair; the token is a
// secret), the region and language, logging, and the compliance options.
#include <string>

struct TapInitOptions {
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  bool regionChina = true;
  std::string preferredLanguage = "zh_Hans";
  bool enableLog = false;
  bool showSwitchAccount = true;
  bool useAgeRange = true;
};
