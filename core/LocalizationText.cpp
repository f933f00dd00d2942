#include "core/LocalizationText.h"

#include "core/Localization.h"
#include "engine/reflect/TypeRegistry.h"

void LocalizationText::Start() {
  text = GetComponent<engine::Text>();
  if (!text) return;
  if (Localization* localization = Localization::Instance()) text->set_text(localization->GetString(key));
}

void LocalizationText::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LocalizationText, engine::Behaviour>("LocalizationText")
      .Field("key", &LocalizationText::key)
      .Field("text", &LocalizationText::text);
}
