/*
 * Shows the localised "ad not ready" text as a short fly tip.
 */
#include "sdk/AdNotReadyTip.h"

#include "core/GameText.h"
#include "ui/Dialogs.h"

namespace {

constexpr float kFlyTipSeconds = 2.f;

}  // namespace

void AdNotReadyTip::Show() {
  Dialogs::Get().ShowFlyTip(GameText::Get("ad_not_ready"), kFlyTipSeconds);
}
