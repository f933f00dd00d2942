#include "game/scripting/ZLevelEditor.h"

#include "engine/reflect/TypeRegistry.h"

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

void ZLevelEditor::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ZLevelEditor, engine::Behaviour>("ZLevelEditor")
      .Field("uiRoot", &ZLevelEditor::uiRoot)
      .Field("uiBG", &ZLevelEditor::uiBG)
      .Field("unit", &ZLevelEditor::unit)
      .Field("test", &ZLevelEditor::test);
}
