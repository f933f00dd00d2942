/*
 * Brings up the waiting panel in front of its siblings with a new tip.
 */
#include "ui/LoadingPanel.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Text.h"

void LoadingPanel::Show(const std::string& tip) {
  Show();
  if (engine::Transform* own = transform()) own->SetAsLastSibling();
  if (engine::Text* text = loadingTip.get()) text->text = tip;
}

void LoadingPanel::RegisterType(engine::TypeRegistry& registry) {
  // Show is overloaded, so the cast names the one taking a string.
  registry.Register<LoadingPanel, BasePanelUI>("LoadingPanel")
      .Field("loadingTip", &LoadingPanel::loadingTip)
      .Method("Show", static_cast<void (LoadingPanel::*)(const std::string&)>(&LoadingPanel::Show));
}
