/*
 * Keeps one screen state for the whole process, built on first use, which the static getters read
 * and the two setters change.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 96.f;
  int sleepTimeout = Screen::kNeverSleep;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

void Screen::SetSize(int width, int height, float dpi) {
  ScreenState& s = State();
  // Zero or negative arguments keep the old value: SetSize(800, 600, 0) leaves dpi alone.
  if (width > 0) s.width = width;
  if (height > 0) s.height = height;
  if (dpi > 0.f) s.dpi = dpi;
}

}  // namespace engine
