/*
 * Deactivates its own object in Start, and registers the class by name as a Behaviour.
 */
#include "game/scripting/StartHide.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

void StartHide::Start() { gameObject()->SetActive(false); }

void StartHide::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<StartHide, engine::Behaviour>("StartHide");
}
