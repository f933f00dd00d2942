/*
 * Lets one button choose a language and mark whether it is the current one. A press goes through
 * SelectLanguage to Localization and then out on the event bus, from where OnLanguageChange
 * refreshes the marker of each listening button, the pressed one included.
 */
#include "core/LanguageBtn.h"

#include "core/EventManager.h"
#include "engine/reflect/TypeRegistry.h"

void LanguageBtn::Start() {
  if (languageText) languageText->set_text(Localization::GetLanguageShowName(curSystemLanguage));
  if (languageBtn) {
    engine::Ref<LanguageBtn> self(this);
    languageBtn->onClick.AddListener([self] {
      if (self) self->SelectLanguage();
    });
  }
  // Sets the first marker without waiting for an event; the method reads neither argument, so a
  // null sender and a blank event will do.
  OnLanguageChange(nullptr, QZEvent::Event{});
}

void LanguageBtn::OnEnable() {
  if (auto* bus = QZEvent::EventManager::Instance()) {
    bus->Register(kLanguageChangeEvent,
                  QZEvent::EventHandler::Of(this, &LanguageBtn::OnLanguageChange));
  }
}

void LanguageBtn::OnDisable() {
  // Never creates a bus: this also runs while the scene is torn down.
  if (auto* bus = QZEvent::EventManager::IfCreated()) {
    // This handler is a new object, but equals the one made in OnEnable because target and method
    // are the same.
    bus->UnRegister(kLanguageChangeEvent,
                    QZEvent::EventHandler::Of(this, &LanguageBtn::OnLanguageChange));
  }
}

void LanguageBtn::SelectLanguage() {
  if (Localization* localization = Localization::Instance()) {
    localization->UpdateSystemLanguage(curSystemLanguage);
    // Must precede the push below: listeners compare their own language with curLanguage, which is
    // set here.
    localization->SetLanguage(curSystemLanguage);
  }
  if (auto* bus = QZEvent::EventManager::Instance()) bus->PushEvent(kLanguageChangeEvent);
}

void LanguageBtn::OnLanguageChange(engine::Object* sender, const QZEvent::Event& event) {
  if (!selectImage) return;
  Localization* localization = Localization::Instance();
  bool isCurrent = localization && localization->curLanguage == curSystemLanguage;
  // With selectHide true, the current language gives true != true and the image goes off.
  selectImage->set_enabled(isCurrent != selectHide);
}

void LanguageBtn::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LanguageBtn, engine::Behaviour>("LanguageBtn")
      .Field("languageBtn", &LanguageBtn::languageBtn)
      .Field("languageText", &LanguageBtn::languageText)
      .Field("selectImage", &LanguageBtn::selectImage)
      .Field("selectHide", &LanguageBtn::selectHide)
      .Field("curSystemLanguage", &LanguageBtn::curSystemLanguage)
      .Method("SelectLanguage", &LanguageBtn::SelectLanguage);
}
