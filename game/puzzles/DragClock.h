#pragma once
// A clock face turned by circling the pointer clockwise around it. Pointer press and
// drag events (UI or world, screen pixels) drive it; release does nothing.
//
// Angles are degrees, counter-clockwise positive; a step's turn is taken the short
// way round (never more than half a turn), so the ±180° seam changes nothing. The
// first drag step after each press only records the angle. lastMinAng accumulates
// only the clockwise part of the turn (so it only falls); the minute hand stands at
// lastMinAng and the hour hand at lastMinAng / 12 - 205 (absolute rotations about
// the screen axis). m_voidEvent fires once lastMinAng passes -360 * needRounds (at
// most triggerEventCount times in all); m_TriggerHourEvent at each further full turn
// (-360, -720, ...), at most one per drag event. Nothing turns the hands back.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/hooks/VoidEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class DragClock : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kRadToDeg = 57.29578f;
  static constexpr float kHourHandOffset = -205.f;  // degrees at lastMinAng 0

  engine::VoidEvent m_voidEvent;
  engine::VoidEvent m_TriggerHourEvent;
  std::int32_t triggerEventCount = 1;
  std::int32_t curEventCount = 0;
  float needRounds = 0.f;
  engine::Ref<engine::GameObject> hourObject;
  engine::Ref<engine::GameObject> minuteObject;
  float baseAngle = 0.f;
  float lastAng = 0.f;  // the pointer's angle at the last drag step
  float lastMinAng = 0.f;
  std::int32_t curHour = 0;

  void Start() override;
  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  // The press and drag steps at a pointer position (pixels).
  void Press(glm::vec2 pointer);
  void DragTo(glm::vec2 pointer);

  // The clock's centre in screen pixels: a UI object's position is already in
  // pixels; a world object is projected by the main camera.
  glm::vec2 CentreOnScreen() const;

 private:
  void SetHands();
  float PointerAngle(glm::vec2 pointer) const;
  bool awaitingFirstDrag_ = true;
};
