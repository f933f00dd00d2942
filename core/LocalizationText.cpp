#include "core/LocalizationText.h"

#include "core/Localization.h"

void LocalizationText::Start() {
  text = GetComponent<engine::Text>();
  if (!text) return;
  if (Localization* localization = Localization::Instance()) text->set_text(localization->GetString(key));
}
