#pragma once
// Draws a sprite at its object's transform: pivot at the object's position, one
// world unit per pixelsPerUnit source pixels, tinted by color (alpha blends).
// flipX/flipY mirror about the pivot. In Sliced mode the sprite is nine-sliced to
// `size` (world units) instead of its natural size.
#include <glm/glm.hpp>
#include <memory>

#include "engine/object/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawMode.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class TypeRegistry;

class SpriteRenderer : public WorldRenderer {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  glm::vec2 size{1.f, 1.f};  // world units, Sliced mode

  // Local-space size drawn (natural or sliced size); zero without a sprite.
  glm::vec2 DrawnSize() const;
  // Local-space bottom-left corner of the drawn quad, before flipping.
  glm::vec2 LocalOrigin() const;

  void Draw(Renderer& renderer, const Camera& camera) override;
  bool CoversView(Renderer& renderer, const Camera& camera) override;

 private:
  void DrawPlaceholder(Renderer& renderer, const Camera& camera);
};

}  // namespace engine
