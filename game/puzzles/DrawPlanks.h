#pragma once
// Drawing with the finger: a press on this object's 2D collider starts a stroke that
// lasts while the primary pointer is held. Along the stroke a copy of `plank` (an
// object of the level, usually inactive) is laid every `spacing` world units, turned
// along the stroke, under `plankRoot` (this object when unset) — a fast stroke leaves
// no holes, since the gap since the last plank is filled at that spacing. Points
// outside this object's collider lay nothing (the stroke jumps there). At most
// `maxPlanks` are laid over the level's life (the ink); each one fires
// `m_PlankEvent`, the first also `m_FirstPlankEvent`. With `clampY` the stroke's
// height is kept within [minY, maxY] before planks are laid, so that a level can keep
// its bridge flush with its floors (no plank standing up as a step on a ledge).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/time/Coroutine.h"
#include "engine/time/CoroutineHandle.h"

namespace engine {
class TypeRegistry;
}

class DrawPlanks : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> plank;
  engine::Ref<engine::Transform> plankRoot;
  float spacing = 0.4f;
  int maxPlanks = 40;
  bool clampY = false;
  float minY = 0.f;
  float maxY = 0.f;
  engine::VoidEvent m_PlankEvent;
  engine::VoidEvent m_FirstPlankEvent;
  int plankCount = 0;  // run time: planks laid so far

  static void RegisterType(engine::TypeRegistry& registry);

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData& eventData) override;

  // The stroke's next point (world, z ignored), as the pointer routine feeds it;
  // `startStroke` begins a new stroke there.
  void StrokeTo(glm::vec2 world, bool startStroke);
  // Lays one plank at `at` turned by `angleDegrees`; false when out of ink or unset.
  bool LayPlank(glm::vec2 at, float angleDegrees);

 private:
  engine::Coroutine StrokeRoutine();
  bool InsideArea(glm::vec2 world) const;
  engine::CoroutineHandle routine_;
  glm::vec2 last_{0.f};
  bool hasLast_ = false;
};
