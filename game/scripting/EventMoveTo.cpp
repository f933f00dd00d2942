/*
 * Tweens another object's local position to one of two stored places. Both public moves go through
 * MoveToLocal, which checks the target and then the speed before it starts anything. The tween
 * handle is not kept, so this component cannot stop a move once it has begun.
 */
#include "game/scripting/EventMoveTo.h"

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void EventMoveTo::MoveToLocal(glm::vec3 to) {
  engine::GameObject* target = targetObject.get();
  if (!target) {
    engine::Log::Warning("EventMoveTo on '{}': targetObject is not set; not moved",
                         gameObject()->Path());
    return;
  }
  if (speed <= 0.f) {
    engine::Log::Warning("EventMoveTo on '{}': speed {} must be above 0; not moved",
                         gameObject()->Path(), speed);
    return;
  }
  engine::Transform* moved = target->transform();
  // Distance is measured in local space: from (0, 0, 0) to (6, 0, 0) at the default speed of 3 the
  // move takes 2 s.
  engine::Tweens::DOLocalMove(moved, to, glm::length(to - moved->localPosition()) / speed);
}

void EventMoveTo::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventMoveTo, engine::Behaviour>("EventMoveTo")
      .Field("targetObject", &EventMoveTo::targetObject)
      .Field("pos1", &EventMoveTo::pos1)
      .Field("pos2", &EventMoveTo::pos2)
      .Field("speed", &EventMoveTo::speed)
      .Method("MoveToPos1", &EventMoveTo::MoveToPos1)
      .Method("MoveToPos2", &EventMoveTo::MoveToPos2);
}
