#pragma once
// Moves its own object by moveAdd (world units) at a fixed speed: Play tweens the
// world position from where the object stands to there, lasting |moveAdd| / speed
// seconds, eased by moveEase, then fires m_FinishEvent. A running earlier move is not
// stopped; only the handle is replaced. Stop kills the last move where it stands,
// without its finish hook. playOnStart plays once before the first frame.
// A speed of 0 or less is refused with a warning.
#include <glm/vec3.hpp>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventMoveAdd : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 moveAdd{0.f};  // world units
  float speed = 1.f;       // world units per second
  bool playOnStart = false;
  engine::TweenHandle m_tweener;  // the last move started
  engine::VoidEvent m_FinishEvent;
  engine::Ease moveEase = engine::Ease::Linear;

  virtual void Play();
  void Stop();

  void Start() override;

  // Seconds the move by `delta` takes at the current speed.
  float DurationFor(glm::vec3 delta) const;
};
