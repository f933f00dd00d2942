/*
 * Passes a hook's bool to the active state of the object in obj, a different object from this
 * component's own if so set.
 */
#include "game/scripting/NewBehaviourScript.h"

#include "engine/reflect/TypeRegistry.h"

void NewBehaviourScript::SetActive(bool isActive) {
  if (engine::GameObject* target = obj.get()) target->SetActive(isActive);
}

void NewBehaviourScript::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<NewBehaviourScript, engine::Behaviour>("NewBehaviourScript")
      .Field("obj", &NewBehaviourScript::obj)
      .Method("SetActive", &NewBehaviourScript::SetActive);
}
