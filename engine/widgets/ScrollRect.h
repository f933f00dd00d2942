#pragma once
// A scroll view: `content` moves inside `viewport` (this object's rectangle when
// unset) by pointer drags and the mouse wheel, on the enabled axes. The viewport
// clips what is drawn and what the pointer can hit. `content` must be a child of the
// viewport (positions are moved in the viewport's local units).
//
// Normalised positions: 0 shows the content's left / bottom edge, 1 its right / top
// edge. Time runs on unscaled seconds (inertia, elastic spring-back) in LateUpdate.
#include <glm/glm.hpp>

#include "engine/input/IPointerEventFilter.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/widgets/ScrollMovementType.h"

namespace engine {

class TypeRegistry;

class ScrollRect : public Behaviour, public IPointerEventFilter {
 public:
  static void RegisterType(TypeRegistry& registry);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovementType movementType = ScrollMovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1.f;    // canvas units per wheel notch

  // The viewport in use (viewport, else this object's rectangle).
  RectTransform* viewRect() const;
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void set_horizontalNormalizedPosition(float value);
  void set_verticalNormalizedPosition(float value);
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0.f, 0.f}; }

  bool HandlesPointerEvents() const override { return true; }
  bool TakesPointerEvent(PointerEventType type) const override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    glm::vec2 min{0.f, 0.f}, max{0.f, 0.f};
    glm::vec2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far content moved by `delta` must come back to stay inside (0 when it does).
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  void SetNormalizedAxis(float value, int axis);
  glm::vec2 LocalPoint(glm::vec2 screenPoint) const;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.f, 0.f};
  glm::vec2 contentStart_{0.f, 0.f};
  glm::vec2 velocity_{0.f, 0.f};
  glm::vec2 previousPosition_{0.f, 0.f};
  glm::vec2 springVelocity_{0.f, 0.f};
};

}  // namespace engine
