#include "engine/run/WindowPlacement.h"

#include <SDL2/SDL.h>

#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void WindowPlacement::Restore(const PlatformSettings& platform, RenderSettings& render) {
  PlayerPrefs& prefs = PlayerPrefs::Instance();
  const int w = prefs.GetInt(kWidthKey, 0);
  const int h = prefs.GetInt(kHeightKey, 0);
  if (!platform.sizeGiven && w >= kMinSide && h >= kMinSide) {
    render.width = w;
    render.height = h;
  }
  if (prefs.HasKey(kXKey) && prefs.HasKey(kYKey)) {
    render.hasPosition = true;
    render.x = prefs.GetInt(kXKey, 0);
    render.y = prefs.GetInt(kYKey, 0);
  }
  render.fullscreen = prefs.GetInt(kFullscreenKey, render.fullscreen ? 1 : 0) != 0;
}

void WindowPlacement::Remember(const RenderSystem& render) {
  SDL_Window* window = render.window();
  if (!window) return;
  glm::ivec2 position{0, 0}, size{0, 0};
  SDL_GetWindowPosition(window, &position.x, &position.y);
  SDL_GetWindowSize(window, &size.x, &size.y);
  Remember(position, size, render.fullscreen());
}

void WindowPlacement::Remember(glm::ivec2 position, glm::ivec2 size, bool fullscreen) {
  PlayerPrefs& prefs = PlayerPrefs::Instance();
  prefs.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
  if (fullscreen) return;
  if (size.x >= kMinSide && size.y >= kMinSide) {
    prefs.SetInt(kWidthKey, size.x);
    prefs.SetInt(kHeightKey, size.y);
  }
  prefs.SetInt(kXKey, position.x);
  prefs.SetInt(kYKey, position.y);
}

}  // namespace engine
