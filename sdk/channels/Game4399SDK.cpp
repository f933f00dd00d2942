/*
 * Copies the game key and orientation from the service record into its two reflected fields when
 * InitSDK is called; Awake only registers the instance.
 */
#include "sdk/channels/Game4399SDK.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/SDKDataV2.h"
#include "sdk/SDKManagerV2.h"

void Game4399SDK::Awake() { SetInstance(this); }

void Game4399SDK::InitSDK() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  // A missing hub counts as a missing record; either way both fields keep their values.
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  if (!data) {
    engine::Log::Error("Game4399SDK: no service record, the key stays empty");
    return;
  }
  gameKey = data->game4399Id;
  orientation = data->appOri;
}

void Game4399SDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<Game4399SDK, engine::Behaviour>("Game4399SDK")
      .Field("gameKey", &Game4399SDK::gameKey)
      .Field("orientation", &Game4399SDK::orientation)
      .Method("InitSDK", &Game4399SDK::InitSDK);
}
