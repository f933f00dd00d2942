#pragma once
// One showing of a rewarded video, as every adapter pays it: Start begins a showing
// with its callback and nothing earned; Reward records that the network reported the
// reward; Close ends the showing and runs the callback once, only when the reward
// came first. Callback and flag go with the close, so a second close (or a reward
// after it) pays nothing again. Cancel drops the callback of a showing that failed.
#include "sdk/RewardVideoCallBack.h"

class RewardedShowing {
 public:
  void Start(RewardVideoCallBack callBack);
  void Reward() { rewarded_ = true; }
  void Close();
  void Cancel() { callBack_ = nullptr; }

  bool rewarded() const { return rewarded_; }
  bool waiting() const { return static_cast<bool>(callBack_); }

 private:
  RewardVideoCallBack callBack_;
  bool rewarded_ = false;
};
