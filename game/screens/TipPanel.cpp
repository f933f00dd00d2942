#include "game/screens/TipPanel.h"

#include "engine/object/GameObject.h"
#include "engine/widgets/Text.h"

void TipPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void TipPanel::Show(const std::string& tipStr) {
  tip = tipStr;
  if (engine::Text* text = tipText.get()) text->text = isGetTip ? tip : "?";
  Show();
}
