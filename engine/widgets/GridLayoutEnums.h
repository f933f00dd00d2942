#pragma once
namespace engine {

// Which corner the first cell of a grid sits in.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
// Whether cells fill rows first (Horizontal) or columns first (Vertical).
enum class GridAxis { Horizontal, Vertical };
// Flexible: as many columns as fit the width. Fixed...: that many columns or rows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

}  // namespace engine
