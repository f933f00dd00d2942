/*
 * Enters the core services in the shared type registry, grouped as sound, localization, events and
 * toolbox. RegisterCoreTypes lets only its first call through, then hands one registry to the
 * three local helpers. The toolbox group comes last, fetches the registry itself and has its own
 * once-only flag.
 */
#include "core/CoreTypes.h"

#include "core/ChangeLanguagePanel.h"
#include "core/CoreToolboxTypes.h"
#include "core/EventManager.h"
#include "core/LanguageBtn.h"
#include "core/Localization.h"
#include "core/LocalizationMeshText.h"
#include "core/LocalizationText.h"
#include "core/SoundManager.h"
#include "core/SoundType.h"
#include "core/TextAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

void RegisterSoundTypes(engine::TypeRegistry& registry) {
  std::vector<std::pair<std::string, SoundType>> names;
  // Builds the list from kSoundTypeNames, so a name added to that table is registered without a
  // change here.
  for (const auto& [name, value] : kSoundTypeNames) names.emplace_back(std::string(name), value);
  registry.RegisterEnum<SoundType>("SoundType", std::move(names));
  SoundManager::RegisterType(registry);
}

void RegisterLocalizationTypes(engine::TypeRegistry& registry) {
  TextAsset::RegisterType(registry);
  TextAsset::RegisterLoader();
  Localization::RegisterType(registry);
  LocalizationText::RegisterType(registry);
  LocalizationMeshText::RegisterType(registry);
  ChangeLanguagePanel::RegisterType(registry);
  LanguageBtn::RegisterType(registry);
}

void RegisterEventTypes(engine::TypeRegistry& registry) {
  QZEvent::EventManager::RegisterType(registry);
}

}  // namespace

void RegisterCoreTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  RegisterSoundTypes(registry);
  RegisterLocalizationTypes(registry);
  RegisterEventTypes(registry);
  RegisterCoreToolboxTypes();
}
