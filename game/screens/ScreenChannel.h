#pragma once
// The distribution channel the screens decide their buttons by: the Main instance's
// channelType when one exists, else the platform's channel string read as a channel
// name (Android bridge, then the settings' channel); None when it names no channel.
#include "studio/EChannelType.h"

class ScreenChannel {
 public:
  static EChannelType Current();
};
