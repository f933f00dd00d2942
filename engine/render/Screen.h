#pragma once
// The screen the game draws to, in pixels (follows the window's drawable size,
// high-DPI included). Set by the RenderSystem; 1920 x 1080 at 96 dpi until one runs.
namespace engine {

class Screen {
 public:
  // Never sleep: the value for sleepTimeout that keeps the display on.
  static constexpr int kNeverSleep = -1;

  static int width();
  static int height();
  static float dpi();
  // Stored for platforms that dim the display; has no effect on desktop.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  // RenderSystem use.
  static void SetSize(int width, int height, float dpi);
};

}  // namespace engine
