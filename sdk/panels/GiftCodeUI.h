#pragma once
// The gift-code entry panel. Submit trims the input; a code of fewer than 10 or more
// than 15 characters (counted as characters, not bytes) never reaches the network:
// a 2-second fly tip asks for a correct code and the input is emptied. A code of the
// right length goes to GiftCodeManager with the caller's callback. The panel stays
// open either way; back hides it. Texts come from the language files (gift_* keys).
#include <string>

#include "engine/object/Ref.h"
#include "sdk/giftcode/GiftCodeCallBack.h"
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
class Button;
class InputField;
class Text;
}  // namespace engine

class GiftCodeUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kMinLength = 10;
  static constexpr int kMaxLength = 15;
  static constexpr float kTipSeconds = 2.f;

  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Text> okText;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> backText;
  engine::Ref<engine::Text> placeholderText;
  GiftCodeCallBack gcCallBack;  // run-time

  void BtnEvent() override;
  using BasePanelUI::Show;
  void Show(GiftCodeCallBack cb);
  void Submit();
  void OnLanguageChange() override { SetCaptions(); }

  // The trimmed code when its length is accepted, else "".
  static std::string AcceptedCode(const std::string& input);

 private:
  void SetCaptions();
  void EmptyInput();
};
