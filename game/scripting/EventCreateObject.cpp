/*
 * Picks one of two possible originals, copies it under posTsf and then puts the copy in place. The
 * parent is checked before anything is made, so a refusal leaves no stray object behind.
 */
#include "game/scripting/EventCreateObject.h"

#include "engine/data/Instantiator.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

engine::GameObject* EventCreateObject::Create() {
  engine::Transform* parent = posTsf.get();
  if (!parent) {
    engine::Log::Warning("EventCreateObject on '{}': posTsf is not set; nothing created",
                         gameObject()->Path());
    return nullptr;
  }
  engine::GameObject* made = nullptr;
  // When both originals are set, prefab wins and prefabObject is ignored without a warning.
  if (prefab) {
    made = prefab->Instantiate(parent);
  } else if (engine::GameObject* original = prefabObject.get()) {
    made = engine::Instantiator::Instantiate(*original, parent, false);
  } else {
    engine::Log::Warning(
        "EventCreateObject on '{}': neither prefab nor prefabObject is set; nothing created",
        gameObject()->Path());
    return nullptr;
  }
  if (!made) return nullptr;
  // A local zero puts the copy exactly on posTsf, wherever the original stood.
  made->transform()->SetLocalPosition({0.f, 0.f, 0.f});
  // Activation comes after placing, so a copy that was inactive already stands at its spot when it
  // is switched on.
  made->SetActive(true);
  return made;
}

void EventCreateObject::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventCreateObject, engine::Behaviour>("EventCreateObject")
      .Field("prefab", &EventCreateObject::prefab)
      .Field("prefabObject", &EventCreateObject::prefabObject)
      .Field("posTsf", &EventCreateObject::posTsf)
      .Method("CreateObject", &EventCreateObject::CreateObject);
}
