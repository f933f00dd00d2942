/*
 * Fills one reusable box with text, captions and callbacks and shows it; the button handlers then
 * hide it and run the stored callback. Both show methods write to the same widgets and fields, so
 * the box holds one question at a time. The place of the OK button depends on whether the cancel
 * button is active, so that state has to be set before PlaceOkButton runs.
 */
#include "ui/MessageBoxUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

void SetCaption(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (!value.empty()) SetText(text, value);
}

void SetActive(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void MessageBoxUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  Bind(okButton, &MessageBoxUI::OnOKBtnClick);
  Bind(cancelButton, &MessageBoxUI::OnCancelBtnClick);
}

void MessageBoxUI::ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack,
                                     const std::string& okCaption) {
  OKCallBack = std::move(callBack);
  SetText(contentText, content);
  SetActive(cancelButton, false);
  PlaceOkButton();
  SetCaption(okText, okCaption);
  Show();
}

void MessageBoxUI::ShowMessageTwoBtn(const std::string& content, const std::string& okCaption,
                                     const std::string& cancelCaption, BtnEventCallBack okCallBack,
                                     BtnEventCallBack cancelCallBack) {
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  SetActive(cancelButton, true);
  PlaceOkButton();
  SetText(contentText, content);
  SetCaption(okText, okCaption);
  SetCaption(cancelText, cancelCaption);
  Show();
}

void MessageBoxUI::PlaceOkButton() {
  engine::Button* ok = okButton.get();
  // Without a RectTransform the cast gives null and the button stays where it is.
  auto* okRect = ok ? dynamic_cast<engine::RectTransform*>(ok->transform()) : nullptr;
  if (!okRect) return;
  engine::Button* cancel = cancelButton.get();
  auto* cancelRect = cancel ? dynamic_cast<engine::RectTransform*>(cancel->transform()) : nullptr;
  glm::vec2 at = okRect->anchoredPosition();
  // Mirrors x around zero and keeps y: a cancel button at x = 150 puts OK at -150, and with no
  // active cancel button OK goes to 0. The button's own active flag is read because this runs
  // before the box is shown.
  at.x = cancelRect && cancel->gameObject()->activeSelf() ? -cancelRect->anchoredPosition().x : 0.f;
  okRect->SetAnchoredPosition(at);
}

// The box closes before the callback runs: a callback that opens the next box (a
// login asked again at once) must find it closed, not have it closed behind it.
void MessageBoxUI::OnOKBtnClick() {
  // Copied before Hide, so the call below does not depend on the member, which OnRealse clears and
  // another show replaces.
  BtnEventCallBack callback = OKCallBack;
  Hide();
  if (callback) callback();
}

void MessageBoxUI::OnCancelBtnClick() {
  BtnEventCallBack callback = CancelCallBack;
  Hide();
  if (callback) callback();
}

void MessageBoxUI::OnRealse() {
  BasePanelUI::OnRealse();
  // Clearing both also frees whatever the callbacks captured, so a released box does not keep it
  // alive.
  OKCallBack = nullptr;
  CancelCallBack = nullptr;
}

void MessageBoxUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<MessageBoxUI, BasePanelUI>("MessageBoxUI")
      .Field("contentText", &MessageBoxUI::contentText)
      .Field("okButton", &MessageBoxUI::okButton)
      .Field("okText", &MessageBoxUI::okText)
      .Field("cancelButton", &MessageBoxUI::cancelButton)
      .Field("cancelText", &MessageBoxUI::cancelText)
      .Method("OnOKBtnClick", &MessageBoxUI::OnOKBtnClick)
      .Method("OnCancelBtnClick", &MessageBoxUI::OnCancelBtnClick);
}
