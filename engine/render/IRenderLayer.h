#pragma once
// Something drawn in screen space after every camera has drawn the world: UI
// canvases, the video overlay, debug overlays. Layers draw in ascending sortKey
// (ties: the order they were found or added). See RenderSystem.h for how a layer
// is found.
namespace engine {

class Renderer;

class IRenderLayer {
 public:
  virtual ~IRenderLayer() = default;
  // Lower keys draw first (a canvas's sorting order).
  virtual int sortKey() const = 0;
  // Draws in screen pixels (origin bottom-left, y up); renderer.outputSize() is the screen.
  virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace engine
