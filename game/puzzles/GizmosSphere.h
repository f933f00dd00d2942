#pragma once
// A marker for level authors: a circle outline of radius `size` (world units) at its
// object, drawn by the cameras only in development mode (--dev); nothing otherwise.
#include "engine/object/Color.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class GizmosSphere : public engine::WorldRenderer {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kSegments = 32;
  static constexpr float kLinePixels = 2.f;

  engine::Color color{1.f, 0.92156863f, 0.015686275f, 1.f};
  float size = 0.5f;

  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;
};
