#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"

namespace engine {

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject()) gameObject()->SyncComponentLife(this);
}

}  // namespace engine
