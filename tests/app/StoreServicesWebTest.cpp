// Without a web client (the browser build) the store services start switched off and
// a web request answers at once with the reason; with one, the switches are kept.
#include <gtest/gtest.h>

#include "app/AppBootstrap.h"
#include "app/BuildSettings.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebRequest.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ServiceWorld.h"

namespace {

TEST(StoreServicesWeb, WithoutAWebClientTheStoreServicesStartOff) {
  for (bool webClient : {true, false}) {
    sdktest::ServiceWorld world([](engine::PlatformSettings& s) {
      s.file["services"] = {{"TapTap", true}, {"HYKB", true}};
    });
    engine::Platform::SetWebClientAllowed(webClient);
    AppBootstrap::Boot(BuildSettings::Load());
    SDKManagerV2* hub = engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
    engine::Platform::SetWebClientAllowed(true);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->TapTap, webClient) << "web client " << webClient;
    EXPECT_EQ(hub->HYKB, webClient) << "web client " << webClient;
  }
}

TEST(StoreServicesWeb, AWebRequestWithoutAWebClientFailsAtOnce) {
  engine::Platform::SetWebClientAllowed(false);
  const int before = engine::WebRequest::Pending();
  auto request = engine::WebRequest::PostForm("https://127.0.0.1:1/x", {});
  engine::Platform::SetWebClientAllowed(true);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(request->text(), "");
  EXPECT_EQ(request->error(), engine::WebRequest::kNoWebClient);
  EXPECT_EQ(engine::WebRequest::Pending(), before);
}

}  // namespace
