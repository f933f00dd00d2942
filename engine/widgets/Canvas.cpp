/*
 * Lays out a UI tree for the screen and draws it. RefreshFor sizes and scales the root rectangle,
 * then applies the grid layouts; Draw repeats this before painting, so it uses the current screen
 * size. Layout, drawing and the coverage test all visit nodes through CanvasWalker and act only on
 * a root canvas, leaving nested ones to the outermost.
 */
#include "engine/widgets/Canvas.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/CanvasWalker.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/GridLayoutGroup.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

// A Canvas component on any ancestor makes this one nested, even if that component is disabled.
bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent()) {
    if (g->GetComponent<Canvas>()) return false;
  }
  return true;
}

float Canvas::referencePixelsPerUnit() const {
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit : 100.f;
}

void Canvas::Refresh() {
  RefreshFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::RefreshFor(glm::vec2 screenPixels) {
  RectTransform* rect = rectTransform();
  if (!rect) {
    // Refresh runs every frame, so the flag limits this error to one per canvas.
    if (!warnedNoRect_)
      Log::Error("Canvas on '{}' needs a RectTransform; it is not laid out", gameObject()->Path());
    warnedNoRect_ = true;
    return;
  }
  if (!isRootCanvas()) return;
  auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = (scaler && scaler->enabled()) ? scaler->ScaleFor(screenPixels) : 1.f;
  rect->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  rect->SetLocalScale({scaleFactor_, scaleFactor_, 1.f});
  // The position places the pivot, so offsetting it by its share of the screen puts the
  // bottom-left corner at the origin: pivot (0.5, 0.5) on 1920x1080 goes to (960, 540).
  rect->SetLocalPosition({screenPixels * rect->pivot(), 0.f});
  // Size times scale gives the screen again: 3840x2160 at scale 2 is a root of 1920x1080 units.
  rect->SetRootSize(screenPixels / scaleFactor_);  // lays out the whole tree
  // Comes after the root size is set, so that grids work from up-to-date rectangles. The walk
  // reaches an outer grid before one nested in it.
  ApplyLayoutGroups();
}

void Canvas::ApplyLayoutGroups() {
  CanvasWalker::Walk(*gameObject(), [](GameObject& node, const UiNodeState&) {
    auto* grid = node.GetComponent<GridLayoutGroup>();
    if (grid && grid->enabled()) grid->ApplyLayout();
  });
}

void Canvas::Draw(Renderer& renderer) {
  if (!isRootCanvas() || !rectTransform()) return;
  Refresh();
  CanvasWalker::Walk(
      *gameObject(),
      [&](GameObject& node, const UiNodeState& state) {
        for (auto& component : node.components()) {
          auto* graphic = dynamic_cast<Graphic*>(component.get());
          if (graphic && graphic->isActiveAndEnabled() && state.alpha > 0.f)
            graphic->DrawGraphic(renderer, state.alpha);
        }
      },
      [&](const Rect& r) { renderer.PushClipRect(r); }, [&] { renderer.PopClipRect(); });
}

// Reads the existing layout without refreshing it. Each graphic is tested alone, so several that
// cover the screen only together do not count.
bool Canvas::CoversScreen(glm::vec2 screen) const {
  if (!isRootCanvas() || !rectTransform()) return false;
  bool covers = false;
  int clipDepth = 0;
  CanvasWalker::Walk(
      *gameObject(),
      [&](GameObject& node, const UiNodeState& state) {
        // The walk cannot be stopped early, so once covers is set the remaining nodes return here.
        // A clipping node is visited before its own clip is pushed, so its own graphics still
        // count while its children's do not.
        if (covers || clipDepth > 0 || state.alpha < 1.f) return;
        for (auto& component : node.components()) {
          auto* graphic = dynamic_cast<Graphic*>(component.get());
          if (graphic && graphic->isActiveAndEnabled() &&
              graphic->CoversOpaquely(screen, state.alpha))
            covers = true;
        }
      },
      [&](const Rect&) { ++clipDepth; }, [&] { --clipDepth; });
  return covers;
}

void Canvas::RegisterType(TypeRegistry& registry) {
  registry.Register<Canvas, Behaviour>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
