#include "game/puzzles/DragClock.h"

#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

void DragClock::Start() { curHour = 0; }

void DragClock::OnPointerDown(engine::PointerEventData& eventData) { Press(eventData.position); }

void DragClock::OnDrag(engine::PointerEventData& eventData) { DragTo(eventData.position); }

glm::vec2 DragClock::CentreOnScreen() const {
  const glm::vec3 world = transform()->position();
  if (dynamic_cast<const engine::RectTransform*>(transform())) return glm::vec2(world);
  const engine::Camera* cam = engine::Camera::main();
  return cam ? glm::vec2(cam->WorldToScreenPoint(world)) : glm::vec2(world);
}

float DragClock::PointerAngle(glm::vec2 pointer) const {
  const glm::vec2 centre = CentreOnScreen();
  return std::atan2(pointer.y - centre.y, pointer.x - centre.x) * kRadToDeg;
}

void DragClock::Press(glm::vec2 pointer) {
  const glm::vec3 right = transform()->right();
  baseAngle = PointerAngle(pointer) - std::atan2(right.y, right.x) * kRadToDeg;
  awaitingFirstDrag_ = true;
}

void DragClock::DragTo(glm::vec2 pointer) {
  const float angle = PointerAngle(pointer) - baseAngle;
  const float last = lastAng;
  // Across the ±180° seam the raw difference is a whole turn off; without this a
  // counter-clockwise circle would count as clockwise and clockwise turns lose a step.
  float diff = angle - last;
  if (diff > 180.f) diff -= 360.f;
  if (diff <= -180.f) diff += 360.f;
  // The first step of a gesture only records where it is. Marked by a flag, not by a
  // zero angle: a pointer passing exactly through the press direction (angle 0, which
  // whole-pixel positions hit at some screen sizes) used to drop two steps each turn.
  if (awaitingFirstDrag_) {
    lastAng = angle;
    awaitingFirstDrag_ = false;
    return;
  }
  lastAng = angle;
  if (diff > 0.f) return;  // counter-clockwise: the hands do not follow
  lastMinAng += diff;
  SetHands();
  if (lastMinAng < -360.f * needRounds && curEventCount < triggerEventCount) {
    m_voidEvent.Invoke();
    curEventCount += 1;
  }
  if (lastMinAng < -360.f * static_cast<float>(curHour + 1)) {
    curHour += 1;
    m_TriggerHourEvent.Invoke();
  }
}

void DragClock::SetHands() {
  if (minuteObject) minuteObject->transform()->SetEulerAngles({0.f, 0.f, lastMinAng});
  if (hourObject)
    hourObject->transform()->SetEulerAngles({0.f, 0.f, lastMinAng / 12.f + kHourHandOffset});
}

void DragClock::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragClock, engine::Behaviour>("DragClock")
      .Field("m_voidEvent", &DragClock::m_voidEvent)
      .Field("m_TriggerHourEvent", &DragClock::m_TriggerHourEvent)
      .Field("triggerEventCount", &DragClock::triggerEventCount)
      .Field("curEventCount", &DragClock::curEventCount)
      .Field("needRounds", &DragClock::needRounds)
      .Field("hourObject", &DragClock::hourObject)
      .Field("minuteObject", &DragClock::minuteObject)
      .Field("baseAngle", &DragClock::baseAngle)
      .Field("lastAng", &DragClock::lastAng)
      .Field("lastMinAng", &DragClock::lastMinAng)
      .Field("curHour", &DragClock::curHour);
}
