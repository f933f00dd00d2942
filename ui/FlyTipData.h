#pragma once
// One queued fly tip: the message and its time on screen in seconds.
#include <string>

struct FlyTipData {
  std::string tip;
  float duration = 0.f;
};
