/*
 * Carries the window's geometry between runs. Restore loads the preferences into the render
 * settings, looks up the usable area around the kept place and hands both to Fit, which changes
 * nothing but those settings. Remember writes the same keys from the live window, so the keys and
 * the minimum side must mean the same in both directions.
 */
#include "engine/run/WindowPlacement.h"

#include <SDL2/SDL.h>

#include <glm/common.hpp>

#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr float kWide = 16.f / 9.f;

// The largest size of `shape` (width / height) within `box`.
glm::ivec2 LargestWithin(glm::vec2 box, float shape) {
  // Tries the full width, then falls back to the full height: 1536x824 at 16:9 would need a height
  // of 864, so the result is 1464x824, fractions dropped.
  glm::vec2 size{box.x, box.x / shape};
  if (size.y > box.y) size = {box.y * shape, box.y};
  return glm::ivec2(size);
}

bool Inside(const WindowPlacement::Area& area, const RenderSettings& r) {
  return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.w &&
         r.y + r.height <= area.y + area.h;
}

}  // namespace

void WindowPlacement::Restore(const PlatformSettings& platform, RenderSettings& render,
                              const AreaFinder& areaOf) {
  PlayerPrefs& prefs = PlayerPrefs::Instance();
  const int w = prefs.GetInt(kWidthKey, 0);
  const int h = prefs.GetInt(kHeightKey, 0);
  // A missing key reads as 0 and fails the minimum, so a first launch counts as having no kept
  // size. One bad side drops both.
  const bool keptSize = !platform.sizeGiven && w >= kMinSide && h >= kMinSide;
  if (keptSize) {
    render.width = w;
    render.height = h;
  }
  if (prefs.HasKey(kXKey) && prefs.HasKey(kYKey)) {
    render.hasPosition = true;
    render.x = prefs.GetInt(kXKey, 0);
    render.y = prefs.GetInt(kYKey, 0);
  }
  render.fullscreen = prefs.GetInt(kFullscreenKey, render.fullscreen ? 1 : 0) != 0;
  // Without an `areaOf` the area is empty, which turns the fitting off.
  Fit(render, areaOf ? areaOf(render.hasPosition, render.x, render.y) : Area{}, keptSize,
      platform.sizeGiven);
}

void WindowPlacement::Fit(RenderSettings& render, const Area& area, bool keptSize, bool sizeGiven) {
  if (area.empty() || sizeGiven) return;
  const glm::vec2 room = glm::vec2(area.w, area.h) * kShareOfArea;
  const bool tooLarge = render.width > area.w || render.height > area.h;
  if (!keptSize) {
    // The built-in size is the largest first window; never larger than the room.
    const glm::ivec2 size =
        LargestWithin(glm::min(room, glm::vec2(render.width, render.height)), kWide);
    render.width = size.x;
    render.height = size.y;
  } else if (tooLarge) {
    // A kept 2000x1000 in a 1600x900 area has a room of 1280x720 and becomes 1280x640, centred at
    // an offset of 160, 130.
    const glm::ivec2 size =
        LargestWithin(room, static_cast<float>(render.width) / static_cast<float>(render.height));
    render.width = size.x;
    render.height = size.y;
  }
  // A size chosen above is centred even if a place was kept, since that place belonged to another
  // size.
  if (!keptSize || tooLarge || !render.hasPosition || !Inside(area, render)) {
    render.hasPosition = true;
    render.x = area.x + (area.w - render.width) / 2;
    render.y = area.y + (area.h - render.height) / 2;
  }
}

WindowPlacement::Area WindowPlacement::UsableArea(bool hasPosition, int x, int y) {
  // SDL counts these initialisations, so the matching quit leaves a video subsystem that was
  // already running in place.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  Area first, holding;
  for (int i = 0; i < SDL_GetNumVideoDisplays() && holding.empty(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
    const Area area{bounds.x, bounds.y, bounds.w, bounds.h};
    if (first.empty()) first = area;
    if (hasPosition && area.Contains(x, y)) holding = area;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return holding.empty() ? first : holding;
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
  // Restore would reject a smaller size, so the one stored earlier stays; the position is stored
  // either way.
  if (size.x >= kMinSide && size.y >= kMinSide) {
    prefs.SetInt(kWidthKey, size.x);
    prefs.SetInt(kHeightKey, size.y);
  }
  prefs.SetInt(kXKey, position.x);
  prefs.SetInt(kYKey, position.y);
}

}  // namespace engine
