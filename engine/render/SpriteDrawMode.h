#pragma once
namespace engine {

// Simple: the sprite at its natural size (times the transform scale).
// Sliced: nine-slice to SpriteRenderer::size, keeping the border pixels' size.
// Tiled is drawn as Sliced.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

}  // namespace engine
