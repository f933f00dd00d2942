#pragma once
// Base of components drawn in the world by cameras (SpriteRenderer, TextMesh).
// Draw order: sorting layer (RenderSystem's list, "Default" first), then sorting
// order, then distance from the camera (farther first), then hierarchy order.
// Disabled renderers and renderers on inactive objects are not drawn.
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class Camera;
class Renderer;

class WorldRenderer : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Draws into the current target as seen by `camera`.
  virtual void Draw(Renderer& renderer, const Camera& camera) = 0;
  // True when this draw fills the whole target with opaque pixels, so that whatever
  // is drawn before it can be skipped. Conservative: false when unsure.
  virtual bool CoversView(Renderer& renderer, const Camera& camera) { return false; }
};

}  // namespace engine
