#pragma once
// Transform of a UI element: a rectangle placed by anchors (fractions of the parent
// rectangle), a pivot (fraction of its own rectangle), the anchored position (pivot
// offset from the anchor point, in canvas units) and the size delta. The local
// position follows from these and is redone whenever they or the parent's size change.
#include <glm/glm.hpp>

#include "engine/object/Transform.h"

namespace engine {

class TypeRegistry;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
};

class RectTransform : public Transform {
 public:
  static void RegisterType(TypeRegistry& registry);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  // Size beyond the anchor box: the whole size when both anchors meet.
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  // Sets the size along an axis keeping the anchors (size delta adjusted).
  void SetSize(glm::vec2 size);

  // The rectangle in local space (pivot at the origin).
  Rect rect() const;
  glm::vec2 size() const;
  // A root rectangle (a canvas) takes its size from here instead of a parent.
  void SetRootSize(glm::vec2 size);
  // World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(glm::vec3 out[4]) const;

  // Recomputes the local position from the layout values, then the children's.
  void ApplyLayout();

 protected:
  void OnParentChanged() override { ApplyLayout(); }

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.f, 0.f};
  glm::vec2 sizeDelta_{100.f, 100.f};
  glm::vec2 rootSize_{0.f, 0.f};
  bool hasRootSize_ = false;
};

}  // namespace engine
