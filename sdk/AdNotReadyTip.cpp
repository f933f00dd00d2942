#include "sdk/AdNotReadyTip.h"

#include "core/Localization.h"
#include "ui/Dialogs.h"

namespace {

constexpr float kFlyTipSeconds = 2.f;

}  // namespace

void AdNotReadyTip::Show() {
  Localization* localization = Localization::Instance();
  bool chinese = localization && engine::IsChinese(localization->curLanguage);
  Dialogs::Get().ShowFlyTip(chinese ? "广告加载中......" : "Ad is not ready", kFlyTipSeconds);
}
