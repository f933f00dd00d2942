/*
 * Turns pointer movement into a chain of evenly spaced copies. A press starts a coroutine that
 * feeds one world point per frame to StrokeTo, which measures from the last laid point and calls
 * LayPlank for each full step. The last point carries over between frames, while the plank count
 * carries over between strokes and limits them all together.
 */
#include "game/puzzles/DrawPlanks.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Instantiator.h"
#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/NextFrame.h"
#include "game/puzzles/PrimaryPointer.h"

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
}

void DrawPlanks::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DrawPlanks, engine::Behaviour>("DrawPlanks")
      .Field("plank", &DrawPlanks::plank)
      .Field("plankRoot", &DrawPlanks::plankRoot)
      .Field("spacing", &DrawPlanks::spacing)
      .Field("maxPlanks", &DrawPlanks::maxPlanks)
      .Field("clampY", &DrawPlanks::clampY)
      .Field("minY", &DrawPlanks::minY)
      .Field("maxY", &DrawPlanks::maxY)
      .Field("m_PlankEvent", &DrawPlanks::m_PlankEvent)
      .Field("m_FirstPlankEvent", &DrawPlanks::m_FirstPlankEvent)
      .Field("plankCount", &DrawPlanks::plankCount);
}

void DrawPlanks::OnPointerDown(engine::PointerEventData&) {
  engine::CoroutineRunner* runner = engine::CoroutineRunner::Current();
  if (!runner) return;
  if (runner->IsRunning(routine_)) runner->Stop(routine_);
  routine_ = runner->Start(this, StrokeRoutine());
}

engine::Coroutine DrawPlanks::StrokeRoutine() {
  bool first = true;
  while (PrimaryPointer::Held()) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) co_return;
    const glm::vec2 pointer = PrimaryPointer::Position();
    // Only the depth is used: unprojecting the pointer at this object's own depth gives a point in
    // its plane.
    const glm::vec3 depth = cam->WorldToScreenPoint(transform()->position());
    const glm::vec3 world = cam->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, depth.z));
    StrokeTo(glm::vec2(world), first);
    first = false;
    co_await engine::NextFrame{};
  }
}

bool DrawPlanks::InsideArea(glm::vec2 world) const {
  const engine::Collider2D* area = gameObject()->GetComponent<engine::Collider2D>();
  return area && area->OverlapPoint(world);
}

void DrawPlanks::StrokeTo(glm::vec2 world, bool startStroke) {
  if (!InsideArea(world)) {
    // Forgetting the last point makes the stroke begin afresh on re-entry instead of filling the
    // stretch outside the collider.
    hasLast_ = false;
    return;
  }
  // std::clamp needs its upper bound not below its lower one; with maxY under minY the height
  // becomes minY.
  if (clampY) world.y = std::clamp(world.y, minY, std::max(minY, maxY));
  if (startStroke || !hasLast_) {
    hasLast_ = true;
    last_ = world;
    // A lone point has no direction yet, so the first plank of a stroke lies unturned.
    LayPlank(world, 0.f);
    return;
  }
  // The floor of 0.01 keeps the loop below advancing when spacing is zero or negative, and the
  // early return then also rules out dividing by a zero length.
  const float step = spacing > 0.01f ? spacing : 0.01f;
  glm::vec2 delta = world - last_;
  float length = glm::length(delta);
  if (length < step) return;
  const glm::vec2 dir = delta / length;
  const float angle = std::atan2(dir.y, dir.x) * kDegreesPerRadian;
  // With spacing 0.4 and a gap of 1.0, planks land at 0.4 and 0.8; last_ stays at 0.8, so the
  // remaining 0.2 counts towards the next frame's gap.
  while (length >= step) {
    last_ += dir * step;
    length -= step;
    if (!LayPlank(last_, angle)) return;
  }
}

bool DrawPlanks::LayPlank(glm::vec2 at, float angleDegrees) {
  if (plankCount >= maxPlanks) return false;
  const engine::GameObject* original = plank.get();
  if (!original) {
    engine::Log::Warning("DrawPlanks on '{}': plank is not set; nothing laid",
                         gameObject()->Path());
    return false;
  }
  engine::Transform* parent = plankRoot ? plankRoot.get() : transform();
  engine::GameObject* made = engine::Instantiator::Instantiate(*original, parent, false);
  if (!made) return false;
  made->transform()->SetPosition({at.x, at.y, transform()->position().z});
  made->transform()->SetRotation(
      glm::angleAxis(glm::radians(angleDegrees), glm::vec3(0.f, 0.f, 1.f)));
  // Needed because the object copied is usually inactive; done once the copy is placed and turned.
  made->SetActive(true);
  // Counted before the events fire, so a listener reading plankCount sees this plank included.
  ++plankCount;
  if (plankCount == 1) m_FirstPlankEvent.Invoke();
  m_PlankEvent.Invoke();
  return true;
}
