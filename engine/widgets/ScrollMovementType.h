#pragma once
namespace engine {

// How far content may move past the viewport's edges. Unrestricted: any distance.
// Elastic: past the edge with growing resistance while dragged, springing back after.
// Clamped: never past the edge.
enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

}  // namespace engine
