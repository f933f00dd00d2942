#pragma once
// Walks a canvas's active hierarchy depth-first in drawing order (parents before
// children, siblings in order), applying canvas groups and clipping (RectMask2D, and
// every ScrollRect's viewport) on the way. Drawing, raycasts and layout share it so
// they always agree on what is visible and where.
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/widgets/UiNodeState.h"

namespace engine {

class CanvasWalker {
 public:
  using Visit = std::function<void(GameObject& node, const UiNodeState& state)>;
  using PushClip = std::function<void(const Rect& screenRect)>;
  using PopClip = std::function<void()>;

  // `pushClip` gets the node's own screen bounds (the caller intersects if it needs
  // to), `popClip` is called once the node's children are done.
  static void Walk(GameObject& root, const Visit& visit, const PushClip& pushClip = {},
                   const PopClip& popClip = {});
};

}  // namespace engine
