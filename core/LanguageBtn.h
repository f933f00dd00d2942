#pragma once
// One button per language. A press stores and applies `curSystemLanguage`, then pushes
// "language_change" on the event bus (no sender, no arguments). While enabled it
// listens for that event and refreshes its marker: `selectImage` is enabled exactly
// when "this button's language is current" differs from `selectHide` (so with the
// default selectHide the marker shows on the languages that are not current).
//
// Timing: the name text, the button wiring and the first marker refresh happen in
// Start; it registers in OnEnable and unregisters in OnDisable.
#include "core/Event.h"
#include "core/Localization.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LanguageBtn : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using Language = Localization::Language;
  static constexpr const char* kLanguageChangeEvent = Localization::kLanguageChangeEvent;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The press: store, apply, announce.
  void SelectLanguage();
  void OnLanguageChange(engine::Object* sender, const QZEvent::Event& event);

  engine::Ref<engine::Button> languageBtn;
  engine::Ref<engine::Text> languageText;
  engine::Ref<engine::Image> selectImage;
  bool selectHide = true;
  Language curSystemLanguage = Language::Unknown;
};
