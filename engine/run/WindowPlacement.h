#pragma once
// The window comes back where the player left it: size, position and fullscreen are
// kept in the preferences when the game closes and used for the next window. A size
// given on the command line (--size) wins over the kept one; kept values that make
// no sense (too small, a position off every display) are dropped.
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

  // Fills the window's size, position and fullscreen from the preferences.
  static void Restore(const PlatformSettings& platform, RenderSettings& render);
  // Keeps the window's state; the windowed size and place stay as they were while
  // fullscreen, so leaving fullscreen next time gives the old window back.
  static void Remember(const RenderSystem& render);
  static void Remember(glm::ivec2 position, glm::ivec2 size, bool fullscreen);
};

}  // namespace engine
