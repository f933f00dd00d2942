/*
 * Visits a UI tree recursively, passing each node the group and clip state inherited from its
 * ancestors. The state is copied on the way down, so a change reaches only the node's own subtree,
 * never its siblings. The viewport list is shared by the whole walk instead, because a ScrollRect
 * must be met before the node it clips through can be recognised.
 */
#include "engine/widgets/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {

namespace {

struct WalkState {
  const CanvasWalker::Visit& visit;
  const CanvasWalker::PushClip& pushClip;
  const CanvasWalker::PopClip& popClip;
  std::vector<const Transform*> viewports;  // of the ScrollRects met so far
};

// Nested alphas multiply: 0.5 inside 0.5 gives 0.25. With ignoreParentGroups the inherited values
// are reset first, so the result is the group's own 0.5.
UiNodeState ApplyGroup(const GameObject& node, UiNodeState state) {
  auto* group = node.GetComponent<CanvasGroup>();
  if (!group || !group->enabled()) return state;
  if (group->ignoreParentGroups) {
    state.alpha = 1.f;
    state.interactable = true;
    state.blocksRaycasts = true;
  }
  state.alpha *= group->alpha;
  state.interactable = state.interactable && group->interactable;
  state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  return state;
}

bool ClipsChildren(const GameObject& node, const WalkState& walk) {
  if (auto* mask = node.GetComponent<RectMask2D>(); mask && mask->enabled()) return true;
  return std::find(walk.viewports.begin(), walk.viewports.end(), node.transform()) !=
         walk.viewports.end();
}

void NoteViewport(GameObject& node, WalkState& walk) {
  auto* scroll = node.GetComponent<ScrollRect>();
  if (!scroll || !scroll->enabled()) return;
  RectTransform* viewport = scroll->viewRect();
  if (viewport) walk.viewports.push_back(viewport);
}

void WalkNode(GameObject& node, UiNodeState state, WalkState& walk) {
  // Returning here leaves out the whole subtree, not just this node.
  if (!node.activeInHierarchy() || node.destroying()) return;
  state = ApplyGroup(node, state);
  walk.visit(node, state);
  // Must precede the ClipsChildren test, so that a ScrollRect whose viewport is its own rectangle
  // clips too.
  NoteViewport(node, walk);

  bool clips = false;
  auto* rect = dynamic_cast<RectTransform*>(node.transform());
  if (rect && ClipsChildren(node, walk)) {
    Rect bounds = UiGeometry::ScreenBounds(*rect);
    // The first clip has nothing to intersect with and is taken as it is. The node itself was
    // already visited, so its clip affects only its children.
    state.clip = state.clipped ? UiGeometry::Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    clips = true;
    if (walk.pushClip) walk.pushClip(bounds);
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) WalkNode(*node.child(i), state, walk);
  // Uses the local flag so that each push is matched by one pop after the children.
  if (clips && walk.popClip) walk.popClip();
}

}  // namespace

void CanvasWalker::Walk(GameObject& root, const Visit& visit, const PushClip& pushClip,
                        const PopClip& popClip) {
  WalkState walk{visit, pushClip, popClip, {}};
  WalkNode(root, UiNodeState{}, walk);
}

}  // namespace engine
