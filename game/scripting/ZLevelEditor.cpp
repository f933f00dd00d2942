/*
 * Switches the scene between menu view and level test once, at Start.
 */
#include "game/scripting/ZLevelEditor.h"

#include "engine/reflect/TypeRegistry.h"

namespace {

// Takes the reference's current target, so an unset one is passed over.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->SetActive(active);
}

}  // namespace

void ZLevelEditor::Start() {
  // The two UI objects get the opposite of the flag and the unit gets the flag itself, so they
  // never start out active together.
  SetActive(uiRoot, !test);
  SetActive(uiBG, !test);
  SetActive(unit, test);
}

void ZLevelEditor::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ZLevelEditor, engine::Behaviour>("ZLevelEditor")
      .Field("uiRoot", &ZLevelEditor::uiRoot)
      .Field("uiBG", &ZLevelEditor::uiBG)
      .Field("unit", &ZLevelEditor::unit)
      .Field("test", &ZLevelEditor::test);
}
