/*
 * Holds the SDK pointers that the bootstrap sets and the adapters read.
 */
#include "sdk/AdSdks.h"

namespace {

struct Chosen {
  IAdMediationSdk* mediation = nullptr;
  ISingleAdNetworkSdk* admob = nullptr;
  ISingleAdNetworkSdk* tapAd = nullptr;
};

// Created on first use, so it is ready however early a setter runs. The pointers are not owned:
// nothing here deletes them.
Chosen& Current() {
  static Chosen chosen;
  return chosen;
}

}  // namespace

void AdSdks::UseMediation(IAdMediationSdk* sdk) { Current().mediation = sdk; }
void AdSdks::UseAdmob(ISingleAdNetworkSdk* sdk) { Current().admob = sdk; }
void AdSdks::UseTapAd(ISingleAdNetworkSdk* sdk) { Current().tapAd = sdk; }
IAdMediationSdk* AdSdks::Mediation() { return Current().mediation; }
ISingleAdNetworkSdk* AdSdks::Admob() { return Current().admob; }
ISingleAdNetworkSdk* AdSdks::TapAd() { return Current().tapAd; }
