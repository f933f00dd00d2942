#pragma once
// Something drawn in screen space after every camera has drawn the world: UI
// canvases, the video overlay, debug overlays. Layers draw in ascending sortKey
// (ties: the order they were found or added). See RenderSystem.h for how a layer
// is found.
#include <glm/glm.hpp>

namespace engine {

class Renderer;

class IRenderLayer {
 public:
  virtual ~IRenderLayer() = default;
  // Lower keys draw first (a canvas's sorting order).
  virtual int sortKey() const = 0;
  // Draws in screen pixels (origin bottom-left, y up); renderer.outputSize() is the screen.
  virtual void Draw(Renderer& renderer) = 0;
  // Whether Draw paints every pixel of a `screen`-sized target opaquely, so nothing
  // drawn before this layer can be seen (the RenderSystem then skips it). Asked once
  // per frame before anything is drawn; false when unsure.
  virtual bool CoversScreen(glm::vec2 screen) const { return false; }
};

}  // namespace engine
