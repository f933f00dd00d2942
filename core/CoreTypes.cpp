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

void RegisterSoundTypes(engine::TypeRegistry& r) {
  std::vector<std::pair<std::string, SoundType>> names;
  for (const auto& [name, value] : kSoundTypeNames) names.emplace_back(std::string(name), value);
  r.RegisterEnum<SoundType>("SoundType", std::move(names));
  SoundManager::RegisterType(r);
}

void RegisterLocalizationTypes(engine::TypeRegistry& r) {
  TextAsset::RegisterType(r);
  TextAsset::RegisterLoader();
  Localization::RegisterType(r);
  LocalizationText::RegisterType(r);
  LocalizationMeshText::RegisterType(r);
  ChangeLanguagePanel::RegisterType(r);
  LanguageBtn::RegisterType(r);
}

void RegisterEventTypes(engine::TypeRegistry& r) { QZEvent::EventManager::RegisterType(r); }

}  // namespace

void RegisterCoreTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  RegisterSoundTypes(r);
  RegisterLocalizationTypes(r);
  RegisterEventTypes(r);
  RegisterCoreToolboxTypes();
}
