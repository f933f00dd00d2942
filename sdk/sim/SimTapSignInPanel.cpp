/*
 * Runs a sign-in dialog that answers through one stored callback. FindOrCreate supplies the panel,
 * Show stores the callback and opens it, and the buttons wired in BtnEvent lead to Confirm or
 * Cancel. Both of these hide the panel, then take the callback out and call it, so one Show gives
 * at most one answer.
 */
#include "sdk/sim/SimTapSignInPanel.h"

#include "core/Localization.h"
#include "core/Util.h"
#include "engine/data/Template.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

namespace {

// Without a text or a Localization instance the caption already there stays.
void SetLocalText(const engine::Ref<engine::Text>& text, const char* key) {
  Localization* localization = Localization::Instance();
  if (engine::Text* t = text.get(); t && localization) t->text = localization->GetString(key);
}

}  // namespace

SimTapSignInPanel* SimTapSignInPanel::FindOrCreate() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  engine::SceneManager& scenes = engine::SceneManager::Current();
  // An existing panel is reused, so repeated sign-ins do not pile up copies.
  if (auto* found = scenes.FindObjectOfType<SimTapSignInPanel>(true)) return found;
  engine::GameObject* made = engine::Template::LoadAndInstantiate(kTemplate);
  if (!made) return nullptr;
  scenes.DontDestroyOnLoad(made);
  return made->GetComponent<SimTapSignInPanel>();
}

void SimTapSignInPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The listeners hold a Ref and look it up at each click, so a click after the panel is gone does
  // nothing.
  engine::Ref<SimTapSignInPanel> self(this);
  if (engine::Button* b = okBtn.get()) {
    b->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->Confirm();
    });
  }
  if (engine::Button* b = cancelBtn.get()) {
    b->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->Cancel();
    });
  }
}

void SimTapSignInPanel::Show(DoneCallback done) {
  done_ = std::move(done);
  if (engine::InputField* input = inputField.get()) input->set_text("");
  Show();
  // Moved behind its siblings in order once shown, and the captions are set again to clear an
  // "empty name" hint left from last time.
  if (engine::Transform* own = transform()) own->SetAsLastSibling();
  SetCaptions(false);
}

// Rewrites every caption, so a language change uses it too; only the tip depends on askAgain.
void SimTapSignInPanel::SetCaptions(bool askAgain) {
  SetLocalText(titleText, "tap_sign_in_title");
  SetLocalText(tipText, askAgain ? "tap_sign_in_empty" : "tap_sign_in_tip");
  SetLocalText(okText, "tap_sign_in_ok");
  SetLocalText(cancelText, "tap_sign_in_cancel");
  SetLocalText(placeholderText, "tap_sign_in_placeholder");
}

void SimTapSignInPanel::Confirm() {
  const std::string name =
      Util::TrimSpaces(inputField.get() ? inputField.get()->text : std::string());
  // A name of nothing but spaces trims to empty. The panel stays open and done_ is kept, so the
  // player can try again.
  if (name.empty()) {
    SetCaptions(true);
    return;
  }
  Hide();
  // exchange empties done_ before the call. The callback may therefore open the panel again with a
  // new callback, which would be lost if done_ were cleared afterwards.
  if (auto done = std::exchange(done_, nullptr)) done(true, name);
}

void SimTapSignInPanel::Cancel() {
  // Hidden before the callback runs, so a callback that reopens the panel is not undone.
  Hide();
  if (auto done = std::exchange(done_, nullptr)) done(false, "");
}

void SimTapSignInPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SimTapSignInPanel, BasePanelUI>("SimTapSignInPanel")
      .Field("okBtn", &SimTapSignInPanel::okBtn)
      .Field("cancelBtn", &SimTapSignInPanel::cancelBtn)
      .Field("inputField", &SimTapSignInPanel::inputField)
      .Field("titleText", &SimTapSignInPanel::titleText)
      .Field("tipText", &SimTapSignInPanel::tipText)
      .Field("okText", &SimTapSignInPanel::okText)
      .Field("cancelText", &SimTapSignInPanel::cancelText)
      .Field("placeholderText", &SimTapSignInPanel::placeholderText)
      .Method("Confirm", &SimTapSignInPanel::Confirm)
      .Method("Cancel", &SimTapSignInPanel::Cancel);
}
