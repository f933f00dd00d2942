/*
 * Sets the process-wide screen size before it builds the canvas, and puts 1920 x 1080 back on
 * destruction so that a test with a smaller screen does not pass its size on to the next one.
 * Elements are created under a parent transform, normally the canvas root, and take their anchors,
 * pivot, size and position from one Layout value.
 */
#pragma once
// A headless engine with one screen-space canvas on a 1920 x 1080 screen, and
// helpers to add UI elements with explicit layout values.
#include <glm/glm.hpp>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"

namespace engine::test {

// Size is added to the span between the anchors: with equal anchors it is the element's own size,
// while anchors 0 to 1 with size 0 fill the parent.
struct Layout {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 position{0.f, 0.f};
  glm::vec2 size{100.f, 100.f};
};

class UiTestScene {
 public:
  explicit UiTestScene(glm::ivec2 screen = {1920, 1080}) {
    Screen::SetSize(screen.x, screen.y, 96.f);
    canvas = MakeCanvas("Canvas", 0);
  }
  ~UiTestScene() { Screen::SetSize(1920, 1080, 96.f); }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name, nullptr, true);
    g->AddComponent<CanvasScaler>();
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->Refresh();
    return c;
  }

  static RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

  GameObject* Add(const std::string& name, Transform* parent, const Layout& l = {}) {
    GameObject* g = GameObject::Create(name, parent, true);
    RectTransform* rt = Rt(g);
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.size);
    rt->SetAnchoredPosition(l.position);
    return g;
  }
  Image* AddImage(const std::string& name, Transform* parent, const Layout& l = {},
                  Color color = Color::White()) {
    auto* image = Add(name, parent, l)->AddComponent<Image>();
    image->color = color;
    return image;
  }
  Transform* root() const { return canvas->transform(); }

  // Constructed before the constructor body runs, so MakeCanvas has an engine to create objects
  // in.
  Engine engine;
  Canvas* canvas = nullptr;
};

}  // namespace engine::test
