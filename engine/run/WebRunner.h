#pragma once
// The browser's run loop. The page owns the thread, so the game is called back:
//   - playing: the browser calls once per animation frame (emscripten_set_main_loop)
//     and a game frame is stepped when one is due at the target frame rate
//     (FramePacer); Run never returns, a quit stops the loop and ends the program;
//   - a script (--headless --script): run as HeadlessRunner runs it, at 1/30 s per
//     frame, drawing only the frames it saves or reads, but after each frame the
//     browser gets its turn once the next frame would overrun about 12 ms of wall
//     time (FrameBudget), so a script takes the time its work takes rather than its
//     game time, and the page stays alive. The program then ends with the run's
//     exit status.
// On the desktop the same runner runs with a stand-in for the browser (callbacks
// every 16 ms, turns that give nothing away), which is how it is tested.
#include <functional>

#include "engine/kernel/Engine.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/FrameBudget.h"
#include "engine/run/FramePacer.h"
#include "engine/run/ScriptDriver.h"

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
  // Gives the browser its turn; returns the time when the game has it back.
  using GiveTurn = std::function<double()>;
  // After a scripted frame at `nowSeconds`: gives the browser its turn when the next
  // frame would overrun this turn's budget, and starts a new turn.
  void AfterScriptFrame(double nowSeconds, const GiveTurn& giveTurn);
  int turnsGiven() const { return turnsGiven_; }

 private:
  int RunPlayer(const std::function<void()>& boot);
  int RunScripted(const PlatformSettings& settings, const std::function<void()>& boot,
                  const std::function<void(ScriptDriver&)>& addCommands);

  Engine& engine_;
  FramePacer pacer_;
  FrameBudget budget_;
  bool ticked_ = false;
  double lastTick_ = 0;
  int turnsGiven_ = 0;
};

}  // namespace engine
