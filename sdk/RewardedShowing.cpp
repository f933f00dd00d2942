/*
 * Tracks one rewarded showing from start to payout.
 */
#include "sdk/RewardedShowing.h"

#include <utility>

void RewardedShowing::Start(RewardVideoCallBack callBack) {
  callBack_ = std::move(callBack);
  rewarded_ = false;
}

void RewardedShowing::Close() {
  // Callback and flag are taken out first, so resetting them cannot wipe a showing begun inside
  // the callback.
  RewardVideoCallBack callBack = std::move(callBack_);
  callBack_ = nullptr;
  const bool earned = rewarded_;
  rewarded_ = false;
  if (earned && callBack) callBack();  // the callback may start another showing
}
