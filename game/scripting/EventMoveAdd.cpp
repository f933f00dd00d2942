/*
 * Turns an offset and a speed into a timed world-space tween. Play works out the end point and the
 * duration, keeps the handle for Stop and hangs the finish event on the tween's completion.
 */
#include "game/scripting/EventMoveAdd.h"

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void EventMoveAdd::Start() {
  if (playOnStart) Play();
}

// The caller must make sure that speed is above 0, as Play does. A delta of (3, 4, 0) at speed 2
// takes 5 / 2 = 2.5 s.
float EventMoveAdd::DurationFor(glm::vec3 delta) const { return glm::length(delta) / speed; }

void EventMoveAdd::Play() {
  if (speed <= 0.f) {
    engine::Log::Warning("EventMoveAdd on '{}': speed {} must be above 0; not moved",
                         gameObject()->Path(), speed);
    return;
  }
  // The end point is fixed from the position at this moment: Play called again halfway through a
  // move of (4, 0, 0) aims 6 units from the first start, not 8.
  const glm::vec3 from = transform()->position();
  const glm::vec3 to = from + moveAdd;
  // The component may be gone before the tween ends, so the callback holds it weakly.
  engine::Ref<EventMoveAdd> self(this);
  m_tweener = engine::Tweens::DOMove(transform(), to, DurationFor(to - from))
                  .SetEase(moveEase)
                  .OnComplete([self] {
                    if (EventMoveAdd* live = self.get()) live->m_FinishEvent.Invoke();
                  });
}

void EventMoveAdd::Stop() { m_tweener.Kill(false); }

void EventMoveAdd::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventMoveAdd, engine::Behaviour>("EventMoveAdd")
      .Field("moveAdd", &EventMoveAdd::moveAdd)
      .Field("speed", &EventMoveAdd::speed)
      .Field("playOnStart", &EventMoveAdd::playOnStart)
      .Field("m_FinishEvent", &EventMoveAdd::m_FinishEvent)
      .Field("moveEase", &EventMoveAdd::moveEase)
      .Method("Play", &EventMoveAdd::Play)
      .Method("Stop", &EventMoveAdd::Stop);
}
