#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Behaviour::set_enabled(bool enabled) {
  // Setting the same value again must not trigger a sync.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored first so the sync sees the new state; without an object it is only stored.
  if (gameObject()) gameObject()->SyncComponentLife(this);
}

void Behaviour::RegisterType(TypeRegistry& registry) {
  registry.Register<Behaviour, Component>("Behaviour")
      .Property<bool>("enabled", &Behaviour::enabled, &Behaviour::set_enabled)
      .Method("set_enabled", &Behaviour::set_enabled);
}

}  // namespace engine
