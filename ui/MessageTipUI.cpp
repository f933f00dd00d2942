/*
 * Starts the drift and books a delayed Hide with the same hideTime, so movement and display end
 * together. EndNow drops the booked call before it hides the view early.
 */
#include "ui/MessageTipUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/TweenPosition.h"

void MessageTipUI::ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack,
                           float hideTime) {
  if (TweenPosition* tween = tweenPos.get()) {
    tween->ResetToBeginning();
    tween->duration = hideTime;
    tween->PlayForward();
  }
  Show(std::move(onHideCallBack));
  if (engine::Text* text = content.get()) text->text = tip;
  engine::Scheduler* scheduler = engine::Scheduler::Current();
  if (!scheduler) return;
  // A call left from an earlier tip must go first: a 2 s tip replaced after 1.5 s would otherwise
  // hide the new one 0.5 s after it appeared.
  scheduler->CancelInvoke(this);
  engine::Ref<MessageTipUI> self(this);
  scheduler->Invoke(this, "Hide", hideTime, [self] {
    if (MessageTipUI* view = self.get()) view->Hide();
  });
}

void MessageTipUI::EndNow() {
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
  if (IsShow()) Hide();
}

void MessageTipUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<MessageTipUI, BasePanelUI>("MessageTipUI")
      .Field("bgImage", &MessageTipUI::bgImage)
      .Field("content", &MessageTipUI::content)
      .Field("tweenPos", &MessageTipUI::tweenPos);
}
