#pragma once
// The TapTap SDK under QZTapSDK and TapFcm, chosen by the bootstrap before the SDK
// hub starts (the desktop chooses SimTapTapService). Null until chosen; the adapters
// then log and do nothing.
class ITapTapService;

class TapTapServices {
 public:
  static void Use(ITapTapService* service);
  static ITapTapService* Current();
};
