#include "engine/run/WebRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

#include "engine/platform/Application.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
double NowSeconds() { return emscripten_get_now() / 1000.0; }

void EndProgram(int status) {
  std::cout.flush();
  emscripten_force_exit(status);
}

void BrowserFrame(void* runner) {
  if (static_cast<WebRunner*>(runner)->PlayerTick(NowSeconds())) return;
  emscripten_cancel_main_loop();
  EndProgram(0);
}

// Never returns: the browser calls BrowserFrame once per animation frame.
int LoopUntilQuit(WebRunner& runner) {
  emscripten_set_main_loop_arg(&BrowserFrame, &runner, 0, 1);
  return 0;
}

void BrowserScriptFrame(void* runner) {
  auto* web = static_cast<WebRunner*>(runner);
  if (web->ScriptTick(&NowSeconds)) return;
  emscripten_cancel_main_loop();
  EndProgram(web->scriptStatus());
}

// Never returns: the browser calls BrowserScriptFrame again as soon as it has had its
// turn (a posted message: neither clamped as nested timeouts are to 4 ms, nor held to
// the display's rate as animation frames are).
int LoopUntilScriptEnds(WebRunner& runner) {
  emscripten_set_main_loop_arg(&BrowserScriptFrame, &runner, 0, 0);
  emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  emscripten_unwind_to_js_event_loop();
}
#else
double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void EndProgram(int) {}

// The desktop's stand-in for animation frames at 60 Hz.
int LoopUntilQuit(WebRunner& runner) {
  while (runner.PlayerTick(NowSeconds())) SDL_Delay(16);
  return 0;
}

// The desktop's stand-in for callbacks that come one after another.
int LoopUntilScriptEnds(WebRunner& runner) {
  while (runner.ScriptTick(&NowSeconds)) {
  }
  return runner.scriptStatus();
}
#endif

}  // namespace

int WebRunner::Run(Engine& engine, const PlatformSettings& settings,
                   const std::function<void()>& boot,
                   const std::function<void(ScriptDriver&)>& addCommands) {
  // The browser may call back after this frame of the stack is gone: the runner stays.
  auto* runner = new WebRunner(engine);
  int status = 0;
  if (settings.headless) {
    runner->BeginScript(settings, boot, addCommands);
    status = LoopUntilScriptEnds(*runner);
  } else {
    status = runner->RunPlayer(boot);
  }
  EndProgram(status);
  delete runner;
  return status;
}

int WebRunner::RunPlayer(const std::function<void()>& boot) {
  Application::SetQuitHandler([this] { engine_.RequestQuit(); });
  boot();
  return LoopUntilQuit(*this);
}

void WebRunner::BeginScript(const PlatformSettings& settings, const std::function<void()>& boot,
                            const std::function<void(ScriptDriver&)>& addCommands) {
  script_ = std::make_unique<ScriptRun>(engine_, settings, boot, addCommands);
}

bool WebRunner::PlayerTick(double nowSeconds) {
  if (engine_.quitRequested()) return false;
  const double elapsed = ticked_ ? nowSeconds - lastTick_ : 0.0;
  ticked_ = true;
  lastTick_ = nowSeconds;
  const double frameSeconds = 1.0 / std::max(1, Application::targetFrameRate());
  if (auto step = pacer_.Advance(elapsed, frameSeconds)) engine_.Step(static_cast<float>(*step));
  return !engine_.quitRequested();
}

bool WebRunner::ScriptTick(const std::function<double()>& now) {
  budget_.BeginTurn(now());
  while (script_->StepFrame()) {
    if (!budget_.AnotherFits(now())) return true;
  }
  return false;
}

}  // namespace engine
