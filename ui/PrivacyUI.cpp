/*
 * Fills and shows the consent panel. ShowPrivacyUI settles the text first, then the link words,
 * the callbacks and the captions, and calls Show last, so the panel appears complete. Text lookups
 * go through the scene's Localization when there is one and drop to a fallback otherwise, which
 * lets the panel work before any language is loaded. The two button handlers run the callbacks
 * stored by the latest ShowPrivacyUI call.
 */
#include "ui/PrivacyUI.h"

#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "studio/Bootstrap.h"
#include "studio/QuorGameCatalogue.h"
#include "studio/UConst.h"
#include "ui/PrivacyHyperText.h"

namespace {

// The scene's Localization without making one (the start-up scene has none).
Localization* SceneLocalization() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<Localization>();
}

// The current language's text of `key`, or `fallback` when the language has none.
std::string LocalizedOr(const char* key, const std::string& fallback) {
  Localization* localization = SceneLocalization();
  std::string value = localization ? localization->GetString(key) : std::string();
  return value.empty() ? fallback : value;
}

// Without a Localization, or with its language still Unknown, the answer is Chinese, so TitleName
// prefers the Chinese name in the start-up scene.
bool ChineseShown() {
  Localization* localization = SceneLocalization();
  const engine::SystemLanguage language =
      localization ? localization->curLanguage : engine::SystemLanguage::Chinese;
  return language == engine::SystemLanguage::Unknown || engine::IsChinese(language);
}

// Each search resumes after the inserted text, so a replacement that itself contains the searched
// word is not replaced again; otherwise a title such as "GameName 2" would loop forever. An empty
// search word would match everywhere, hence the early return.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void PrivacyUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  LinkDocuments();
  Bind(okButton, &PrivacyUI::OnOKBtnClick);
  Bind(cancelButton, &PrivacyUI::OnCancelBtnClick);
}

// Runs from BtnEvent and again from ShowPrivacyUI, because the link words depend on the language
// at that moment. Clearing first keeps a repeated call from registering the same words twice.
void PrivacyUI::LinkDocuments() {
  PrivacyHyperText* links = hyperText.get();
  if (!links) return;
  links->ClearLinks();
  // A document whose address is empty for this build is plain text, not a dead link.
  const std::pair<const char*, const char*> documents[] = {
      {kPolicyWordKey, UConst::PrivacyUrl}, {kAgreementWordKey, UConst::UserAgreementUrl}};
  // Matched by index with the documents above, so both arrays must keep the same order.
  const char* fallbacks[] = {UConst::PrivacyLinkWord, UConst::UserAgreementLinkWord};
  for (std::size_t i = 0; i < 2; ++i) {
    // The callback outlives this loop, so it captures its own copy of the string.
    const std::string address = documents[i].second;
    if (StudioUrls::Get(address).empty()) continue;
    links->OnClick(LocalizedOr(documents[i].first, fallbacks[i]), hyperColor,
                   [address](const std::string&) { StudioUrls::Open(address); });
  }
}

// Either language's name stands in for the other when one is empty: a row with only an English
// name returns that name even while Chinese is shown.
std::string PrivacyUI::TitleName() {
  Bootstrap* main = Bootstrap::Current();
  if (!main) return "";
  for (const QuorGameRow& row : QuorGameCatalogue::Rows()) {
    if (row.gameType != main->Title()) continue;
    const std::string chinese = row.name ? row.name : "", english = row.nameEn ? row.nameEn : "";
    if (ChineseShown()) return chinese.empty() ? english : chinese;
    return english.empty() ? chinese : english;
  }
  return "";
}

void PrivacyUI::ShowPrivacyUI(const std::string& ok, const std::string& cancel,
                              BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack) {
  if (engine::Text* shown = privacyText.get()) {
    // The fallback is the text now on the widget, so it has to be read before the assignment below
    // overwrites it.
    std::string content = LocalizedOr(textKey.c_str(), shown->text);
    // The name the player reads on every screen; the catalogue's when the language has none.
    std::string name = LocalizedOr("gamename", TitleName());
    if (name.empty())
      engine::Log::Warning("PrivacyUI: no name for this title; the placeholder is dropped");
    ReplaceAll(content, kGameNamePlaceholder, name);
    shown->text = content;
  }
  LinkDocuments();
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  if (!ok.empty()) {
    if (engine::Text* t = okText.get()) t->text = ok;
  }
  if (!cancel.empty()) {
    if (engine::Text* t = cancelText.get()) t->text = cancel;
  }
  Show();
}

// The callback runs from a copy, since it may call ShowPrivacyUI and so replace OKCallBack while
// it is still executing. The panel hides even when no callback is set.
void PrivacyUI::OnOKBtnClick() {
  if (OKCallBack) {
    BtnEventCallBack callback = OKCallBack;
    callback();
  }
  Hide();
}

// Works from a copy for the same reason as the agree button.
void PrivacyUI::OnCancelBtnClick() {
  if (!CancelCallBack) return;
  BtnEventCallBack callback = CancelCallBack;
  callback();
}

void PrivacyUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PrivacyUI, BasePanelUI>("PrivacyUI")
      .Field("hyperText", &PrivacyUI::hyperText)
      .Field("hyperColor", &PrivacyUI::hyperColor)
      .Field("privacyText", &PrivacyUI::privacyText)
      .Field("okButton", &PrivacyUI::okButton)
      .Field("okText", &PrivacyUI::okText)
      .Field("cancelButton", &PrivacyUI::cancelButton)
      .Field("cancelText", &PrivacyUI::cancelText)
      .Field("textKey", &PrivacyUI::textKey)
      .Method("OnOKBtnClick", &PrivacyUI::OnOKBtnClick)
      .Method("OnCancelBtnClick", &PrivacyUI::OnCancelBtnClick);
}
