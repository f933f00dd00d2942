#include "core/LocalizationMeshText.h"

#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void LocalizationMeshText::Start() {
  textMesh = GetComponent<engine::TextMesh>();
  if (!textMesh) {
    engine::Log::Warning("LocalizationMeshText on '{}': no TextMesh on the object for key '{}'", gameObject()->Path(),
                         key);
    return;
  }
  if (Localization* localization = Localization::Instance()) textMesh->set_text(localization->GetString(key));
}

void LocalizationMeshText::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LocalizationMeshText, engine::Behaviour>("LocalizationMeshText")
      .Field("key", &LocalizationMeshText::key)
      .Field("textMesh", &LocalizationMeshText::textMesh);
}
