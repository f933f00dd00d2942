/*
 * Converts the scroll view's sizes and position into anchors for the handle each LateUpdate, so
 * the track's own size never enters the sum.
 */
#include "ui/ScrollMarker.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/ScrollRect.h"

// Empty content counts as fully shown, which also avoids dividing by zero.
float ScrollMarker::ShownShare(float viewHeight, float contentHeight) {
  if (contentHeight <= 0.f) return 1.f;
  return std::clamp(viewHeight / contentHeight, 0.f, 1.f);
}

// A 200 high view on 800 of content gives share 0.25; at position 1 the bottom is 0.75, so the
// handle ends at the track's top.
float ScrollMarker::HandleBottom(float share, float verticalPosition) {
  return (1.f - share) * std::clamp(verticalPosition, 0.f, 1.f);
}

void ScrollMarker::LateUpdate() {
  engine::ScrollRect* scroll = scrollRect.get();
  engine::RectTransform* bar = handle.get();
  engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
  engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!bar || !view || !content) return;
  const float share = ShownShare(view->rect().height, content->rect().height);
  bar->gameObject()->SetActive(share < 1.f);
  const float bottom = HandleBottom(share, scroll->verticalNormalizedPosition());
  bar->SetAnchors({0.f, bottom}, {1.f, bottom + share});
  // Zero size delta and offset make the handle fill its anchors exactly.
  bar->SetSizeDelta({0.f, 0.f});
  bar->SetAnchoredPosition({0.f, 0.f});
}

void ScrollMarker::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ScrollMarker, engine::Behaviour>("ScrollMarker")
      .Field("scrollRect", &ScrollMarker::scrollRect)
      .Field("handle", &ScrollMarker::handle);
}
