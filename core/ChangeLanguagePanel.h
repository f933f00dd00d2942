#pragma once
// One button that cycles through `languageList`. Each press moves to the next entry
// (back to the first after the last); with `changeNow` the entry is stored, applied
// and shown at once, languageChangeEvent fires and "language_change" is pushed on the
// event bus; without it the press only moves
// the position. The name text shows the current language with `changeNow`, else the
// entry at the position.
//
// Timing: the position is taken from the current language in Start (its last place in
// the list, 0 when absent), where the button is wired too. An empty list is a
// configuration error: logged in Start, and presses do nothing.
#include <cstdint>
#include <vector>

#include "core/Localization.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ChangeLanguagePanel : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using Language = Localization::Language;

  void Start() override;

  void UpdateLanguageName();
  // Advances the position and returns that entry (Unknown for an empty list).
  Language GetNextLanguage();
  void OnLanguageBtnPress();
  void TriggerLanguageChangeEvent() { languageChangeEvent.Invoke(); }

  engine::Ref<engine::Button> languageBtn;
  engine::Ref<engine::Text> languageNameText;
  std::vector<Language> languageList;
  std::int32_t curLanguageIndex = 0;
  bool changeNow = false;
  engine::VoidEvent languageChangeEvent;

 private:
  std::int32_t LastIndexOf(Language language) const;
};
