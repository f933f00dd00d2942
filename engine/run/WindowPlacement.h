#pragma once
// The window comes back where the player left it: size, position and fullscreen are
// kept in the preferences when the game closes and used for the next window. A size
// given on the command line (--size) wins over the kept one; kept values that make
// no sense (too small, a position off every display) are dropped.
//
// The window fits the display's usable area (the desktop without its panels): the
// first window (nothing kept) takes at most 80 % of it, 16:9, centred; a kept size
// larger than the area is shrunk the same way, keeping its shape, and a kept place
// that would leave part of the window outside the area is centred again. A --size
// is taken as given.
#include <functional>
#include <glm/vec2.hpp>

namespace engine {

struct PlatformSettings;
struct RenderSettings;
class RenderSystem;

class WindowPlacement {
 public:
  static constexpr int kMinSide = 320;
  static constexpr const char* kWidthKey = "window.width";
  static constexpr const char* kHeightKey = "window.height";
  static constexpr const char* kXKey = "window.x";
  static constexpr const char* kYKey = "window.y";
  static constexpr const char* kFullscreenKey = "window.fullscreen";
  static constexpr float kShareOfArea = 0.8f;  // of the usable area's width and height

  // A display's usable area in desktop points; empty when not known.
  struct Area {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  };

  // Fills the window's size, position and fullscreen from the preferences, then fits
  // them to the usable area of the display the window will open on.
  // `areaOf` finds the usable area for a kept place (hasPosition, x, y).
  using AreaFinder = std::function<Area(bool, int, int)>;
  static void Restore(const PlatformSettings& platform, RenderSettings& render,
                      const AreaFinder& areaOf = UsableArea);
  // The fitting alone: `keptSize` says whether render's size came from the preferences
  // (false: the built-in first window); a --size is left alone.
  static void Fit(RenderSettings& render, const Area& area, bool keptSize, bool sizeGiven);
  // The usable area of the display holding (x, y), else of the first display; empty
  // without a video driver.
  static Area UsableArea(bool hasPosition, int x, int y);
  // Keeps the window's state; the windowed size and place stay as they were while
  // fullscreen, so leaving fullscreen next time gives the old window back.
  static void Remember(const RenderSystem& render);
  static void Remember(glm::ivec2 position, glm::ivec2 size, bool fullscreen);
};

}  // namespace engine
