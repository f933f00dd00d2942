#include "game/screens/InfoPanel.h"

#include "engine/object/GameObject.h"

void InfoPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}
