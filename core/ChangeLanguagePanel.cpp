/*
 * Moves a position through a configured list of languages and, with changeNow, makes each step the
 * game's language. Start aligns curLanguageIndex with the Localization service and wires the
 * button. A press then runs GetNextLanguage and, with changeNow, goes on to Localization, the
 * label, the panel's own event and last the event bus.
 */
#include "core/ChangeLanguagePanel.h"

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace {
Localization::Language CurrentLanguage() {
  Localization* localization = Localization::Instance();
  return localization ? localization->curLanguage : Localization::Language::Unknown;
}
}  // namespace

void ChangeLanguagePanel::Start() {
  if (languageList.empty()) {
    engine::Log::Error(
        "ChangeLanguagePanel on '{}': languageList is empty; the button cannot change the language",
        gameObject()->Path());
  }
  // Replaces whatever curLanguageIndex the data supplied, so the first press continues from the
  // language in use.
  curLanguageIndex = LastIndexOf(CurrentLanguage());
  if (languageBtn) {
    // The listener holds a Ref and tests it before the call, so a press after the panel is gone
    // does nothing.
    engine::Ref<ChangeLanguagePanel> self(this);
    languageBtn->onClick.AddListener([self] {
      if (self) self->OnLanguageBtnPress();
    });
  }
  UpdateLanguageName();
}

std::int32_t ChangeLanguagePanel::LastIndexOf(Language language) const {
  // Counts down with an unsigned index: three entries are visited as 2, 1, 0, and an empty list
  // never enters the loop.
  for (std::size_t i = languageList.size(); i-- > 0;) {
    if (languageList[i] == language) return static_cast<std::int32_t>(i);
  }
  return 0;
}

void ChangeLanguagePanel::UpdateLanguageName() {
  if (!languageNameText) return;
  if (changeNow) {
    languageNameText->set_text(Localization::GetLanguageShowName(CurrentLanguage()));
  } else if (curLanguageIndex >= 0 &&
             static_cast<std::size_t>(curLanguageIndex) < languageList.size()) {
    languageNameText->set_text(Localization::GetLanguageShowName(
        languageList[static_cast<std::size_t>(curLanguageIndex)]));
  }
}

ChangeLanguagePanel::Language ChangeLanguagePanel::GetNextLanguage() {
  if (languageList.empty()) return Language::Unknown;
  ++curLanguageIndex;
  // With three entries, position 2 becomes 3 and wraps to 0. The negative test covers an index set
  // from data.
  if (curLanguageIndex < 0 || static_cast<std::size_t>(curLanguageIndex) >= languageList.size())
    curLanguageIndex = 0;
  return languageList[static_cast<std::size_t>(curLanguageIndex)];
}

void ChangeLanguagePanel::OnLanguageBtnPress() {
  if (languageList.empty()) return;
  Language next = GetNextLanguage();
  if (!changeNow) return;
  if (Localization* localization = Localization::Instance()) {
    localization->UpdateSystemLanguage(next);
    localization->SetLanguage(next);
  }
  // Must follow SetLanguage, because with changeNow the label is read back from Localization and
  // not from the list.
  UpdateLanguageName();
  languageChangeEvent.Invoke();
  // Announced like a LanguageBtn press, so the texts already on screen follow.
  if (auto* bus = QZEvent::EventManager::Instance())
    bus->PushEvent(Localization::kLanguageChangeEvent);
}

void ChangeLanguagePanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ChangeLanguagePanel, engine::Behaviour>("ChangeLanguagePanel")
      .Field("languageBtn", &ChangeLanguagePanel::languageBtn)
      .Field("languageNameText", &ChangeLanguagePanel::languageNameText)
      .Field("languageList", &ChangeLanguagePanel::languageList)
      .Field("curLanguageIndex", &ChangeLanguagePanel::curLanguageIndex)
      .Field("changeNow", &ChangeLanguagePanel::changeNow)
      .Field("languageChangeEvent", &ChangeLanguagePanel::languageChangeEvent)
      .Method("OnLanguageBtnPress", &ChangeLanguagePanel::OnLanguageBtnPress)
      .Method("UpdateLanguageName", &ChangeLanguagePanel::UpdateLanguageName)
      .Method("TriggerLanguageChangeEvent", &ChangeLanguagePanel::TriggerLanguageChangeEvent);
}
