#pragma once
// Paces game frames to a frame rate from callbacks that come at the display's rate
// (the browser's animation frames: 60, 90, 120 Hz or slower under load). Each
// callback adds the real time since the one before; a game frame is due once a
// frame's time has gathered (less a little slack, so 60 Hz callbacks with jitter
// still give every second one), and at most one frame per callback, so a tab that
// was hidden for a minute does not race through the minute when it comes back.
//
//   FramePacer pacer;
//   if (auto step = pacer.Advance(sinceLastCallback, 1.0 / 30)) engine.Step(*step);
#include <optional>

namespace engine {

class FramePacer {
 public:
  static constexpr double kSlackSeconds = 0.002;

  // Real seconds since the previous callback (negative counts as none). The step to
  // give the engine (the real time since the last game frame) when a frame is due.
  std::optional<double> Advance(double elapsedSeconds, double frameSeconds);

 private:
  double owed_ = 0;           // real time gathered towards the next frame
  double sinceLastStep_ = 0;  // real time since the last game frame
};

}  // namespace engine
