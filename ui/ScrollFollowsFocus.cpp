/*
 * Watches the navigator's focused button after each frame's updates and scrolls the content once
 * when that button changes. LateUpdate detects the change through followed_, and Reveal measures
 * the button in the viewport's space and moves the content vertically.
 */
#include "ui/ScrollFollowsFocus.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/FocusNavigator.h"

namespace {

bool IsUnder(engine::Transform* t, engine::Transform* ancestor) {
  for (; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

}  // namespace

void ScrollFollowsFocus::LateUpdate() {
  FocusNavigator* nav = FocusNavigator::Instance();
  engine::Button* focused = nav && nav->frameShown() ? nav->focused() : nullptr;
  // Hiding the frame makes focused null and clears followed_, so showing it again on the same
  // button reveals that button anew.
  if (focused == followed_.get()) return;
  followed_.Reset(focused);
  if (focused) Reveal(*focused);
}

void ScrollFollowsFocus::Reveal(engine::Button& button) {
  auto* scroll = gameObject()->GetComponent<engine::ScrollRect>();
  engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
  engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
  if (!view || !content || !rect || !IsUnder(rect, content)) return;
  glm::vec3 corners[4];
  rect->GetWorldCorners(corners);
  float low = view->InverseTransformPoint(corners[0]).y, high = low;
  // Taking the extremes of all four corners makes the result independent of their order.
  for (const glm::vec3& corner : corners) {
    const float y = view->InverseTransformPoint(corner).y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  const engine::Rect shown = view->rect();
  float move = 0.f;
  // With the view's top at 100, margin 12 and a button top at 130, move is 100 - 142 = -42. If
  // both edges stick out, the top wins.
  if (high + margin > shown.max().y)
    move = shown.max().y - (high + margin);
  else if (low - margin < shown.min().y)
    move = shown.min().y - (low - margin);
  if (move == 0.f) return;
  content->SetAnchoredPosition(content->anchoredPosition() + glm::vec2(0.f, move));
  // The margin can push the content past its end near the first or last button; clamping brings it
  // back into range.
  scroll->set_verticalNormalizedPosition(
      std::clamp(scroll->verticalNormalizedPosition(), 0.f, 1.f));
}

void ScrollFollowsFocus::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ScrollFollowsFocus, engine::Behaviour>("ScrollFollowsFocus")
      .Field("margin", &ScrollFollowsFocus::margin);
}
