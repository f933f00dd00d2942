#pragma once
// The browser's run loop. The page owns the thread, so the game is called back:
//   - playing: the browser calls once per animation frame (emscripten_set_main_loop)
//     and a game frame is stepped when one is due at the target frame rate
//     (FramePacer); Run never returns, a quit stops the loop and ends the program;
//   - a script (--headless --script): stepped as HeadlessRunner steps it, at 1/30 s
//     per frame, drawing only the frames it saves or reads, but a few frames per
//     callback: each callback steps frames while the next one still fits about 12 ms
//     of wall time (FrameBudget) and the next callback comes as soon as the browser
//     has had its turn (not at the display's rate), so a script takes the time its
//     work takes rather than its game time, and the page stays alive. The program
//     then ends with the run's exit status.
// On the desktop the same runner runs with a stand-in for the browser (callbacks
// every 16 ms when playing, one after another for a script), which is how it is tested.
#include <functional>
#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/FrameBudget.h"
#include "engine/run/FramePacer.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptRun.h"

namespace engine {

class WebRunner {
 public:
  // Same arguments as HeadlessRunner::Run; returns the exit status where the
  // platform lets it return (the desktop, a browser whose runtime keeps going).
  static int Run(Engine& engine, const PlatformSettings& settings,
                 const std::function<void()>& boot,
                 const std::function<void(ScriptDriver&)>& addCommands = {});

  explicit WebRunner(Engine& engine) : engine_(engine) {}
  // One browser callback at `nowSeconds`: steps a game frame when one is due.
  // False once the game has asked to quit.
  bool PlayerTick(double nowSeconds);
  // Reads the script and runs it up to its first frame.
  void BeginScript(const PlatformSettings& settings, const std::function<void()>& boot,
                   const std::function<void(ScriptDriver&)>& addCommands);
  // One browser callback of a scripted run: steps frames while the next one fits
  // the budget (`now` reads the wall clock in seconds); false once the script ended.
  bool ScriptTick(const std::function<double()>& now);
  int scriptStatus() const { return script_ ? script_->exitStatus() : 1; }

 private:
  int RunPlayer(const std::function<void()>& boot);

  Engine& engine_;
  FramePacer pacer_;
  FrameBudget budget_;
  std::unique_ptr<ScriptRun> script_;
  bool ticked_ = false;
  double lastTick_ = 0;
};

}  // namespace engine
