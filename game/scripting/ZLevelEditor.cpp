#include "game/scripting/ZLevelEditor.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* target = object.get()) target->SetActive(show);
}

}  // namespace

void ZLevelEditor::Start() {
  Show(uiRoot, !test);
  Show(uiBG, !test);
  Show(unit, test);
}
