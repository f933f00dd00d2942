#pragma once
// The consent panel: a short text naming what the game stores and sends, with two
// clickable document links (privacy policy, user agreement), an agree and a refuse
// button. ShowPrivacyUI puts the current language's text in (key textKey, else the
// text set in the panel's data), replaces the placeholder "GameName" with the
// title's name, links the language's document words (a document whose address is
// empty for the build stays plain text) and shows the panel.
//
// Agree runs OKCallBack and hides the panel; refuse runs CancelCallBack and leaves
// the panel as it is (the caller decides what refusal means). Empty captions keep
// the captions set in the panel's data.
#include <string>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class Button;
class Text;
class TypeRegistry;
}  // namespace engine

class PrivacyHyperText;

class PrivacyUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kGameNamePlaceholder = "GameName";
  // Language keys of the text and of its two link words.
  static constexpr const char* kTextKey = "privacy_text";
  static constexpr const char* kPolicyWordKey = "privacy_link_policy";
  static constexpr const char* kAgreementWordKey = "privacy_link_agreement";

  engine::Ref<PrivacyHyperText> hyperText;
  engine::Color hyperColor = engine::Color::FromBytes(43, 127, 214);
  engine::Ref<engine::Text> privacyText;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> okText;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Text> cancelText;
  std::string textKey = kTextKey;
  BtnEventCallBack OKCallBack;      // run-time
  BtnEventCallBack CancelCallBack;  // run-time

  void BtnEvent() override;
  void ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                     BtnEventCallBack cancelCallBack);
  void OnOKBtnClick();
  void OnCancelBtnClick();

  // The title's name as the consent text shows it in the current language; empty
  // when the catalogue has no entry for the title.
  static std::string TitleName();

 private:
  void LinkDocuments();
};
