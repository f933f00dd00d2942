#pragma once
// The mini-game platform adapter: keeps a rewarded callback when miniGameAd is set;
// the mini-game platform itself is not part of this game, so nothing is shown and
// the callback never runs. A single instance, registered when created.
#include <cstdint>

#include "core/Singleton.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "sdk/RewardVideoCallBack.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class QZMiniGameSDK : public Singleton<QZMiniGameSDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::RectTransform> uiRootRoot;  // the rectangle that holds uiRoot; unused here
  engine::Ref<engine::RectTransform> uiRoot;
  RewardVideoCallBack rewardCB;  // run-time: the last rewarded callback kept
  bool miniGameAd = false;

  void Awake() override;
  void ShowRewardAd(RewardVideoCallBack callback);
  void SetOrientation(std::int32_t orientation);
  void InitAd();
  void SetEnableDebug();
  void InitLanguage();
  void InitTopUIPos();
  void InitPlatform();
};
