#pragma once
// Optional for components that HandlesPointerEvents(): narrows which kinds of
// pointer notification the component takes. The event system bubbles each kind to
// the nearest object (the hit object or one of its parents) with an enabled
// component that takes it, so a button that refuses drags lets a scroll view above
// it receive them. Components without this interface take every kind.
#include "engine/input/PointerEventType.h"

namespace engine {

class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool TakesPointerEvent(PointerEventType type) const = 0;
};

}  // namespace engine
