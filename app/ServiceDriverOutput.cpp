/*
 * Forwards ad requests and analytics calls to the script driver as output lines: the constructor
 * adds one listener to each SDK class and keeps the returned ids for the destructor.
 */
#include "app/ServiceDriverOutput.h"

#include "engine/run/ScriptDriver.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"

ServiceDriverOutput::ServiceDriverOutput(engine::ScriptDriver& driver) : driver_(driver) {
  adId_ = SDKManagerV2::AddRequestListener(
      [this](const std::string& operation, const std::string& network) {
        driver_.Emit("ad", {{"operation", operation}, {"network", network}});
      });
  analyticsId_ = UmengSDK::AddCallListener(
      [this](const std::string& call, const std::vector<std::string>& args, bool forwarded) {
        driver_.Emit("analytics", {{"call", call}, {"args", args}, {"forwarded", forwarded}});
      });
}

// Both lambdas hold this, so they must be detached before the object goes.
ServiceDriverOutput::~ServiceDriverOutput() {
  SDKManagerV2::RemoveRequestListener(adId_);
  UmengSDK::RemoveCallListener(analyticsId_);
}
