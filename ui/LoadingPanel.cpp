#include "ui/LoadingPanel.h"

#include "engine/widgets/Text.h"

void LoadingPanel::Show(const std::string& tip) {
  Show();
  if (engine::Transform* own = transform()) own->SetAsLastSibling();
  if (engine::Text* text = loadingTip.get()) text->text = tip;
}
