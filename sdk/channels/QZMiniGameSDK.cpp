/*
 * Keeps at most one rewarded callback, in rewardCB, and otherwise only registers its instance and
 * its type; the set-up methods are empty and can be called in any order.
 */
#include "sdk/channels/QZMiniGameSDK.h"

#include <utility>

#include "engine/reflect/TypeRegistry.h"

void QZMiniGameSDK::Awake() { SetInstance(this); }

void QZMiniGameSDK::ShowRewardAd(RewardVideoCallBack callback) {
  // With miniGameAd off the new callback is dropped and the one kept before stays.
  if (miniGameAd) rewardCB = std::move(callback);
}

// No mini-game platform: the set-up steps have nothing to set up.
void QZMiniGameSDK::SetOrientation(std::int32_t) {}
void QZMiniGameSDK::InitAd() {}
void QZMiniGameSDK::SetEnableDebug() {}
void QZMiniGameSDK::InitLanguage() {}
void QZMiniGameSDK::InitTopUIPos() {}
void QZMiniGameSDK::InitPlatform() {}

void QZMiniGameSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<QZMiniGameSDK, engine::Behaviour>("QZMiniGameSDK")
      .Field("uiRootRoot", &QZMiniGameSDK::uiRootRoot)
      .Field("uiRoot", &QZMiniGameSDK::uiRoot)
      .Field("miniGameAd", &QZMiniGameSDK::miniGameAd)
      .Method("InitAd", &QZMiniGameSDK::InitAd)
      .Method("InitPlatform", &QZMiniGameSDK::InitPlatform);
}
