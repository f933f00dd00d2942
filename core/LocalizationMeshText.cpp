#include "core/LocalizationMeshText.h"

#include "core/Localization.h"
#include "engine/log/Log.h"

void LocalizationMeshText::Start() {
  textMesh = GetComponent<engine::TextMesh>();
  if (!textMesh) {
    engine::Log::Warning("LocalizationMeshText on '{}': no TextMesh on the object for key '{}'", gameObject()->Path(),
                         key);
    return;
  }
  if (Localization* localization = Localization::Instance()) textMesh->set_text(localization->GetString(key));
}
