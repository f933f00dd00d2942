#pragma once
// A scroll bar that shows where a vertical scroll view stands: this rectangle is the
// track, `handle` (a child stretched across it) covers the share of the content in
// view, at its place. Hidden while the whole content is in view. Follows the view
// after the per-frame work.
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class ScrollRect;
}  // namespace engine

class ScrollMarker : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> handle;

  void LateUpdate() override;
  // The handle's share of the track and its bottom (0..1) for a view.
  static float ShownShare(float viewHeight, float contentHeight);
  static float HandleBottom(float share, float verticalPosition);
};
