/*
 * In the browser build, hooks two callbacks onto the canvas and turns a restored context into an
 * event on SDL's own queue, so the main loop meets it like other events. Elsewhere Start does
 * nothing.
 */
#include "engine/platform/WebGLContextWatch.h"

#ifdef __EMSCRIPTEN__
#include <SDL2/SDL.h>
#include <emscripten/html5.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

EM_BOOL OnLost(int, const void*, void*) {
  Log::Warning(
      "Render: the browser took the WebGL context away; drawing waits until it is given back");
  return EM_TRUE;  // accepted: the browser may restore it
}

EM_BOOL OnRestored(int, const void*, void*) {
  Log::Warning("Render: the browser gave the WebGL context back");
  // SDL_PushEvent copies the event, so a local one is enough.
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
  return EM_TRUE;
}

}  // namespace

void WebGLContextWatch::Start() {
  emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, &OnLost);
  emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, &OnRestored);
}

}  // namespace engine
#else
namespace engine {
void WebGLContextWatch::Start() {}
}  // namespace engine
#endif
