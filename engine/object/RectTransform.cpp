/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position. The
 * setters store their value and call ApplyLayout, which places this rectangle inside its parent's
 * and then repeats the work for child rectangles. Sizes are not cached: size() asks the parent,
 * and so on upwards, until it meets a root size or a parent that is no rectangle.
 */
#include "engine/object/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RectTransform::SetAnchorMin(glm::vec2 v) {
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}
void RectTransform::SetPivot(glm::vec2 v) {
  pivot_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  sizeDelta_ = v;
  ApplyLayout();
}

void RectTransform::SetSize(glm::vec2 size) {
  glm::vec2 ps = ParentSize();
  // With a parent 800 wide and anchors at 0.25 and 0.75 the anchor box spans 400, so a wanted
  // width of 500 stores a delta of 100.
  sizeDelta_ = size - ps * (anchorMax_ - anchorMin_);
  ApplyLayout();
}

void RectTransform::SetRootSize(glm::vec2 size) {
  rootSize_ = size;
  hasRootSize_ = true;
  ApplyLayout();
}

glm::vec2 RectTransform::ParentSize() const {
  if (auto* parentRect = dynamic_cast<RectTransform*>(parent())) return parentRect->size();
  // Without a parent rectangle the anchors add nothing, and size() equals the size delta.
  return {0.f, 0.f};
}

glm::vec2 RectTransform::size() const {
  if (hasRootSize_) return rootSize_;
  return sizeDelta_ + ParentSize() * (anchorMax_ - anchorMin_);
}

Rect RectTransform::rect() const {
  glm::vec2 s = size();
  // A 100 by 40 rectangle with a centred pivot starts at (-50, -20).
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::ApplyLayout() {
  auto* parentRect = dynamic_cast<RectTransform*>(parent());
  // A rectangle with a root size keeps its local position, as does one without a parent rectangle.
  if (parentRect && !hasRootSize_) {
    Rect parentBox = parentRect->rect();
    // The pivot sits at its fraction of the anchor box, moved by the anchored position.
    glm::vec2 anchorBoxMin = parentBox.min() + parentBox.size() * anchorMin_;
    glm::vec2 anchorBoxMax = parentBox.min() + parentBox.size() * anchorMax_;
    // Parent 800 wide and centred, so x runs from -400; anchors 0.25 and 0.75 give -200 to 200.
    // Pivot 0.5 and an anchored x of 30 put the pivot at 30; pivot 0 would put it at -170. Local z
    // is left alone.
    glm::vec2 pivotPos = anchorBoxMin + (anchorBoxMax - anchorBoxMin) * pivot_ + anchoredPosition_;
    localPosition_.x = pivotPos.x;
    localPosition_.y = pivotPos.y;
  }
  Touch();
  GameObject* object = gameObject();
  if (!object) return;
  // Children depend on this rectangle's size and pivot, so they follow after it. A child with a
  // plain Transform ends the descent on its branch.
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(object->child(i)->transform()))
      child->ApplyLayout();
  }
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
  Rect r = rect();
  out[0] = TransformPoint({r.x, r.y, 0});
  out[1] = TransformPoint({r.x, r.y + r.height, 0});
  out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::RegisterType(TypeRegistry& registry) {
  registry.Register<RectTransform, Transform>("RectTransform")
      .Property<glm::vec2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property<glm::vec2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property<glm::vec2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property<glm::vec2>("anchoredPosition", &RectTransform::anchoredPosition,
                           &RectTransform::SetAnchoredPosition)
      .Property<glm::vec2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace engine
