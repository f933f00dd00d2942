#pragma once
// One queued fly tip: the message, its time on screen in seconds, and the screen it
// belongs to (the one in front when it was asked for; null: none).
#include <string>

#include "engine/object/Ref.h"

class BasePanelUI;

struct FlyTipData {
  std::string tip;
  float duration = 0.f;
  engine::Ref<BasePanelUI> owner;
};
