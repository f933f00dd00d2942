#pragma once
// The ad SDKs under the adapters, chosen by the bootstrap before the SDK hub starts:
// one mediation (under TopOnSDK) and one single network per adapter (Admob, TapAd).
// Null until chosen; an adapter without its SDK logs and does nothing.
#include <string>

class IAdMediationSdk;
class ISingleAdNetworkSdk;

class AdSdks {
 public:
  static void UseMediation(IAdMediationSdk* sdk);
  static void UseAdmob(ISingleAdNetworkSdk* sdk);
  static void UseTapAd(ISingleAdNetworkSdk* sdk);

  static IAdMediationSdk* Mediation();
  static ISingleAdNetworkSdk* Admob();
  static ISingleAdNetworkSdk* TapAd();
};
