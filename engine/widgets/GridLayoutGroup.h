#pragma once
// Places the active children of its RectTransform in a grid of equal cells.
// Every child gets anchors and pivot-relative position at the parent's top-left
// (anchors (0, 1)) and the cell size; cells are cellSize apart by `spacing` inside
// `padding`, the block aligned in the rectangle by childAlignment. Canvas units.
// Applied by the canvas's layout pass (see Canvas) or by ApplyLayout.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/render/TextEnums.h"
#include "engine/widgets/GridLayoutEnums.h"

namespace engine {

class TypeRegistry;

class GridLayoutGroup : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  glm::vec4 padding{0.f, 0.f, 0.f, 0.f};  // left, right, top, bottom
  glm::vec2 cellSize{100.f, 100.f};
  glm::vec2 spacing{0.f, 0.f};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // columns or rows for the fixed constraints, >= 1

  void ApplyLayout();
  // Columns and rows used for `childCount` children in the current rectangle.
  glm::ivec2 GridSize(int childCount) const;

 private:
  float StartOffset(int axis, float requiredWithoutPadding) const;
};

}  // namespace engine
