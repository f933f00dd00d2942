#pragma once
// The browser may take the page's WebGL context away (a GPU reset, too many pages
// drawing, a phone's tab in the background) and give it back later; SDL does not
// notice. Start() listens on the game's canvas: a loss is logged and accepted (so the
// browser may restore it), a restore becomes an SDL_RENDER_DEVICE_RESET event, on
// which the renderer is made again with every texture (RenderSystem). Nothing to
// watch on the desktop.
namespace engine {

class WebGLContextWatch {
 public:
  static void Start();
};

}  // namespace engine
