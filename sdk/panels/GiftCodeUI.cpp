/*
 * Connects the panel's two buttons, sets its captions from the language files and hands an
 * accepted code on. Show(cb) empties the field and stores the callback; Submit passes the field
 * through AcceptedCode and calls GiftCodeManager with a copy of that callback, so the panel can
 * submit again.
 */
#include "sdk/panels/GiftCodeUI.h"

#include "core/Localization.h"
#include "core/Util.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "sdk/giftcode/GiftCodeManager.h"
#include "ui/Dialogs.h"

namespace {

std::string Localized(const char* key) {
  Localization* localization = Localization::Instance();
  return localization ? localization->GetString(key) : std::string();
}

void SetLocalText(const engine::Ref<engine::Text>& text, const char* key) {
  if (engine::Text* t = text.get()) t->text = Localized(key);
}

}  // namespace

void GiftCodeUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The listeners hold a Ref, so a press after the panel is gone does nothing.
  engine::Ref<GiftCodeUI> self(this);
  if (engine::Button* b = backBtn.get()) {
    b->onClick.AddListener([self] {
      if (GiftCodeUI* panel = self.get()) panel->Hide();
    });
  }
  if (engine::Button* b = okBtn.get()) {
    b->onClick.AddListener([self] {
      if (GiftCodeUI* panel = self.get()) panel->Submit();
    });
  }
}

void GiftCodeUI::Show(GiftCodeCallBack cb) {
  EmptyInput();
  // The inherited Show(), not a recursion: `using` in the class keeps it visible beside this
  // overload.
  Show();
  gcCallBack = std::move(cb);
  SetCaptions();
}

void GiftCodeUI::SetCaptions() {
  SetLocalText(okText, "gift_ok");
  SetLocalText(tipText, "gift_tip");
  SetLocalText(titleText, "gift_title");
  SetLocalText(backText, "gift_back");
  SetLocalText(placeholderText, "gift_placeholder");
}

void GiftCodeUI::EmptyInput() {
  if (engine::InputField* input = inputField.get()) input->set_text("");
}

std::string GiftCodeUI::AcceptedCode(const std::string& input) {
  // Trimming comes before counting: "  ABCDE1234 " has 9 characters left and is refused,
  // "ABCDE12345" has 10 and passes. An accepted code is never empty, so "" can stand for a
  // refusal.
  const std::string code = Util::TrimSpaces(input);
  const int length = engine::InputField::CharacterCount(code);
  if (code.empty() || length < kMinLength || length > kMaxLength) return {};
  return code;
}

void GiftCodeUI::Submit() {
  engine::InputField* input = inputField.get();
  // A missing input field reads as an empty code and takes the refusal path.
  const std::string code = AcceptedCode(input ? input->text : std::string());
  if (code.empty()) {
    Dialogs::Get().ShowFlyTip(Localized("gift_code_wrong"), kTipSeconds);
    EmptyInput();
    return;
  }
  if (GiftCodeManager* manager = GiftCodeManager::Instance())
    manager->UseGiftCode(code, gcCallBack);
}

void GiftCodeUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GiftCodeUI, BasePanelUI>("GiftCodeUI")
      .Field("backBtn", &GiftCodeUI::backBtn)
      .Field("okBtn", &GiftCodeUI::okBtn)
      .Field("inputField", &GiftCodeUI::inputField)
      .Field("okText", &GiftCodeUI::okText)
      .Field("tipText", &GiftCodeUI::tipText)
      .Field("titleText", &GiftCodeUI::titleText)
      .Field("backText", &GiftCodeUI::backText)
      .Field("placeholderText", &GiftCodeUI::placeholderText)
      .Method("Submit", &GiftCodeUI::Submit);
}
