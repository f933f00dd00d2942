/*
 * Scrolls a content rectangle inside a viewport by writing its anchored position, driven by drags,
 * the wheel, normalized setters and a settling step each frame. ViewBounds and ContentBounds
 * express both rectangles in the viewport's local space, and CalculateOffset turns them into the
 * correction that brings the content back within its limits. While a drag moves the content,
 * LateUpdate measures its velocity; after release it spends that velocity as inertia or lets the
 * spring pull the content back.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Resistance of an elastic drag past the edge: grows with the overshoot, never
// reaches the view size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  // An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43 units; the sign
  // follows the overshoot.
  return (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize *
         (overStretch < 0 ? -1.f : 1.f);
}

// Critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any step, so a long frame cannot make the
  // spring blow up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step reached or crossed the target from either side; it then lands exactly there
  // and stops instead of swinging past.
  if ((target - current > 0.f) == (result > target)) {
    result = target;
    velocity = 0.f;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  // Without a viewport, the object's own rectangle is the view.
  if (RectTransform* v = viewport.get()) return v;
  return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

bool ScrollRect::TakesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
         type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  if (!v) return {};
  Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* viewport = viewRect();
  RectTransform* contentRect = content.get();
  if (!viewport || !contentRect) return {};
  glm::vec3 corners[4];
  contentRect->GetWorldCorners(corners);
  // Seeded from a real corner: starting at zero would always pull the viewport's origin into the
  // box. All four corners are needed because the content may be rotated.
  Bounds bounds{glm::vec2(viewport->InverseTransformPoint(corners[0])),
                glm::vec2(viewport->InverseTransformPoint(corners[0]))};
  for (const glm::vec3& corner : corners) {
    glm::vec2 local(viewport->InverseTransformPoint(corner));
    bounds.min = glm::min(bounds.min, local);
    bounds.max = glm::max(bounds.max, local);
  }
  // Content smaller than the view counts as view-sized around its pivot, so it
  // stays put instead of being pushed to an edge.
  const Bounds view = ViewBounds();
  const glm::vec2 pivot = contentRect->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // A view 300 high with content 100 high has an excess of 200; a pivot of 1 puts it all below,
    // so the top edge stays where it is.
    float excess = view.size()[axis] - bounds.size()[axis];
    if (excess > 0.f) {
      bounds.min[axis] -= excess * pivot[axis];
      bounds.max[axis] += excess * (1.f - pivot[axis]);
    }
  }
  return bounds;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0.f, 0.f};
  if (movementType == ScrollMovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds bounds = ContentBounds();
  // The shift lets callers test a move before making it.
  bounds.min += delta;
  bounds.max += delta;
  const bool axisOn[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axisOn[axis]) continue;
    // Negative when the content's low edge has come inside the view: view at 0 and content at 20
    // give -20, the move that closes the gap.
    float minOffset = view.min[axis] - bounds.min[axis];
    float maxOffset = view.max[axis] - bounds.max[axis];
    // The tolerance keeps rounding noise from waking the spring. One side is enough, because
    // ContentBounds is at least as large as the view and both edges cannot be inside it.
    if (minOffset < -0.001f)
      offset[axis] = minOffset;
    else if (maxOffset > 0.001f)
      offset[axis] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  glm::vec2 current = c->anchoredPosition();
  // A switched-off axis keeps its current value, whatever the caller computed.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::LocalPoint(glm::vec2 screenPoint) const {
  RectTransform* v = viewRect();
  return v ? glm::vec2(v->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.f})) : screenPoint;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  dragging_ = true;
  velocity_ = springVelocity_ = {0.f, 0.f};
  // Measured in the viewport's space, because the content itself moves under the pointer.
  pointerStart_ = LocalPoint(e.position);
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left || !content) return;
  // Built from the drag's start, not the last event, so errors do not add up and the content
  // follows the pointer back after an overshoot.
  glm::vec2 position = contentStart_ + (LocalPoint(e.position) - pointerStart_);
  glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // Puts the content exactly at the edge, which is the final answer for Clamped.
  position += offset;
  if (movementType == ScrollMovementType::Elastic) {
    const glm::vec2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // Lets the content out again by the resisted amount: 100 past the edge of a 200 view shows
      // as about 43.
      if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // The velocity is kept on release, for LateUpdate to use as inertia.
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  // Wheel +y scrolls up (towards the content's top), which moves the content down.
  glm::vec2 delta = e.scrollDelta;
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    // With one axis enabled the stronger wheel direction drives it, so an ordinary vertical wheel
    // can scroll a horizontal list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.f;
  } else if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.f;
  }
  glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is corrected at once; an elastic overshoot is left for the spring in LateUpdate.
  if (movementType == ScrollMovementType::Clamped)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  // An unfinished drag must not resume when the component is enabled again.
  dragging_ = false;
  velocity_ = springVelocity_ = {0.f, 0.f};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  // Unscaled time keeps scrolling alive while the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  glm::vec2 offset = CalculateOffset({0.f, 0.f});
  if (!dragging_ && dt > 0.f && (offset != glm::vec2(0.f) || velocity_ != glm::vec2(0.f))) {
    glm::vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Decided per axis, so one can spring back while the other still coasts.
      if (movementType == ScrollMovementType::Elastic && offset[axis] != 0.f) {
        float speed = springVelocity_[axis];
        // The target is the nearest allowed position. Spring speed is stored apart from velocity_,
        // which is zeroed so that inertia does not fight the spring.
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        springVelocity_[axis] = speed;
        velocity_[axis] = 0.f;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, so the result does not
        // depend on frame rate: 1000 at a rate of 0.25 is 500 after half a second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        // Exponential decay would creep on for a long time, so speeds below one unit per second
        // end it.
        if (std::fabs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.f;
      }
    }
    if (movementType == ScrollMovementType::Clamped)
      position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0.f) {
    glm::vec2 fresh = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the newest speed, by 20 percent at a dt of 0.02, so one jerky frame does not
    // decide the throw. The cap prevents overshooting on long frames.
    velocity_ += (fresh - velocity_) * std::min(1.f, dt * 10.f);
  }
  // Recorded even when no drag is active, so the first frame of the next drag does not measure an
  // old jump.
  previousPosition_ = c->anchoredPosition();
}

glm::vec2 ScrollRect::normalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds();
  glm::vec2 out{0.f, 0.f};
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = b.size()[axis] - view.size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer is just which side the
    // content lies on.
    if (hidden <= 0.001f)
      out[axis] = view.min[axis] > b.min[axis] + 0.001f ? 1.f : 0.f;
    else
      out[axis] = (view.min[axis] - b.min[axis]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds();
  float hidden = b.size()[axis] - view.size()[axis];
  // The inverse of normalizedPosition: 0.5 with 300 hidden puts the content's low edge 150 below
  // the view's. The value is not clamped, so one outside 0..1 goes past the edge.
  float wantedMin = view.min[axis] - value * hidden;
  glm::vec2 position = c->anchoredPosition();
  position[axis] += wantedMin - b.min[axis];
  if (std::fabs(position[axis] - c->anchoredPosition()[axis]) > 0.0001f)
    c->SetAnchoredPosition(position);
  // Leftover inertia would carry the content away from the position just set.
  velocity_[axis] = 0.f;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
  // Each call reads the bounds and position afresh, so the second keeps what the first wrote.
  SetNormalizedAxis(value.x, 0);
  SetNormalizedAxis(value.y, 1);
}
void ScrollRect::set_horizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
void ScrollRect::set_verticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

void ScrollRect::RegisterType(TypeRegistry& registry) {
  registry.Register<ScrollRect, Behaviour>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Method("set_horizontalNormalizedPosition", &ScrollRect::set_horizontalNormalizedPosition)
      .Method("set_verticalNormalizedPosition", &ScrollRect::set_verticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
