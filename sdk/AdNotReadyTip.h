#pragma once
// The fly tip an adapter shows when a rewarded video was asked for and none is
// ready: "广告加载中......" in the Chinese languages, "Ad is not ready" otherwise, 2 s.
class AdNotReadyTip {
 public:
  static void Show();
};
