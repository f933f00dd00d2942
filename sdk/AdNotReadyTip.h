#pragma once
// The fly tip an adapter shows when a rewarded video was asked for and none is
// ready: the language's "ad not ready" text (ad_not_ready), 2 s.
class AdNotReadyTip {
 public:
  static void Show();
};
