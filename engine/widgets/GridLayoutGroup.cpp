/*
 * Sizes a grid from the object's rectangle and the number of its active children, then writes
 * anchors, size and position into each child's RectTransform. ApplyLayout drives the pass: it
 * collects the children, gets columns and rows from GridSize, shrinks the block to the cells in
 * use and takes the block's top-left from StartOffset. Nothing is cached, so each pass works from
 * the current rectangle and fields.
 */
#include "engine/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Skipped children take no cell, so those after them close the gap; child order decides the cell.
std::vector<RectTransform*> LaidOutChildren(const GameObject& g) {
  std::vector<RectTransform*> out;
  for (std::size_t i = 0; i < g.childCount(); ++i) {
    GameObject* c = g.child(i);
    if (!c->activeSelf() || c->destroying()) continue;
    if (auto* rt = dynamic_cast<RectTransform*>(c->transform())) out.push_back(rt);
  }
  return out;
}

// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

glm::ivec2 GridLayoutGroup::GridSize(int childCount) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  const glm::vec2 size = rt ? rt->rect().size() : glm::vec2(0.f);
  // A count of zero or less acts as 1, which keeps the divisions below valid.
  const int fixed = std::max(1, constraintCount);
  int columns = 1, rows = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = std::max(1, CeilDiv(childCount, columns));
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = std::max(1, CeilDiv(childCount, rows));
  } else {
    // A line of k cells has only k - 1 gaps, so one spacing is added back before dividing by cell
    // plus gap. Width 320, cells 100, spacing 10, no padding: 330.001 / 110 gives 3 columns. The
    // 0.001 keeps an exact fit from rounding down.
    const float w = size.x - padding.x - padding.y + spacing.x + 0.001f;
    const float h = size.y - padding.z - padding.w + spacing.y + 0.001f;
    // A cell plus gap of zero or less cannot be divided by, and a rectangle narrower than one cell
    // still gets a column.
    columns = cellSize.x + spacing.x <= 0.f
                  ? 1
                  : std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x))));
    rows = cellSize.y + spacing.y <= 0.f
               ? 1
               : std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y))));
  }
  return {columns, rows};
}

float GridLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  const float available = rt ? rt->rect().size()[axis] : 0.f;
  const float required =
      requiredWithoutPadding + (axis == 0 ? padding.x + padding.y : padding.z + padding.w);
  const float alignment = axis == 0 ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
  // The free space is shared out by alignment: 400 available, 320 required, no padding and 0.5
  // start the block at 40. When the block is too big the free space is negative and the overflow
  // spills before the start as well.
  return (axis == 0 ? padding.x : padding.z) + (available - required) * alignment;
}

void GridLayoutGroup::ApplyLayout() {
  if (!gameObject()) return;
  std::vector<RectTransform*> children = LaidOutChildren(*gameObject());
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 grid = GridSize(n);
  const bool rowsFirst = startAxis == GridAxis::Horizontal;
  const int perLine = rowsFirst ? grid.x : grid.y;
  // Fewer children than cells: the block shrinks to what is used.
  const int usedColumns =
      rowsFirst ? std::clamp(grid.x, 1, n) : std::clamp(grid.x, 1, CeilDiv(n, perLine));
  const int usedRows =
      rowsFirst ? std::clamp(grid.y, 1, CeilDiv(n, perLine)) : std::clamp(grid.y, 1, n);
  // Five children in a 3 by 4 grid filled by rows use 3 columns and 2 rows, so two rows are
  // aligned, not four.
  const glm::vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  const bool fromRight =
      startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom =
      startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  for (int i = 0; i < n; ++i) {
    // With three per line, child 5 lands in column 2, row 1 when rows fill first, and in column 1,
    // row 2 otherwise.
    int column = rowsFirst ? i % perLine : i / perLine;
    int row = rowsFirst ? i / perLine : i % perLine;
    // Mirroring runs over the used cells, not the whole grid, so the first child sits in the
    // block's own corner.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    // Cell's top-left corner, measured right and down from the parent's top-left.
    const glm::vec2 cell{start.x + (cellSize.x + spacing.x) * column,
                         start.y + (cellSize.y + spacing.y) * row};
    RectTransform* child = children[i];
    const glm::vec2 pivot = child->pivot();
    child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child->SetSizeDelta(cellSize);
    // The anchored position places the pivot, and y points up. A 100 by 100 cell at (110, 0) with
    // a centred pivot gives (160, -50).
    child->SetAnchoredPosition(
        {cell.x + cellSize.x * pivot.x, -cell.y - cellSize.y * (1.f - pivot.y)});
  }
}

void GridLayoutGroup::RegisterType(TypeRegistry& registry) {
  registry.Register<GridLayoutGroup, Behaviour>("GridLayoutGroup")
      .Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
