#pragma once
// Which channel the package was built for, and the version suffix that names it.
// On Android the bridge's channel string must match a reported name exactly, and the
// suffix is "_" + the channel's number. Elsewhere the configured channel stays unless
// the desktop bridge's channel (--channel or the settings file) is a channel's
// enumeration name, and the suffix is "_" + the first letter of the name.
#include <string>

#include "studio/EChannelType.h"

class ChannelIdentity {
 public:
  ChannelIdentity() = delete;

  struct Found {
    EChannelType channel = EChannelType::None;
    std::string versionSuffix;
  };

  // The bridge's channel string; empty without a bridge.
  static std::string Reported();
  static Found OnAndroid(const std::string& reported);
  static Found OnDesktop(const std::string& reported, EChannelType configured);
};
