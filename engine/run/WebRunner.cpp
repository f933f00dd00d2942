#include "engine/run/WebRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/platform/Application.h"
#include "engine/run/HeadlessRunner.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
double NowSeconds() { return emscripten_get_now() / 1000.0; }

// Unwinds to the browser (asyncify) and comes back on its next task.
double GiveTheBrowserItsTurn() {
  emscripten_sleep(0);
  return NowSeconds();
}

void BrowserFrame(void* runner) {
  if (static_cast<WebRunner*>(runner)->PlayerTick(NowSeconds())) return;
  emscripten_cancel_main_loop();
  emscripten_force_exit(0);
}

// Never returns: the browser calls BrowserFrame once per animation frame.
int LoopUntilQuit(WebRunner& runner) {
  emscripten_set_main_loop_arg(&BrowserFrame, &runner, 0, 1);
  return 0;
}

void EndProgram(int status) {
  std::cout.flush();
  emscripten_force_exit(status);
}
#else
double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double GiveTheBrowserItsTurn() { return NowSeconds(); }

// The desktop's stand-in for animation frames at 60 Hz.
int LoopUntilQuit(WebRunner& runner) {
  while (runner.PlayerTick(NowSeconds())) SDL_Delay(16);
  return 0;
}

void EndProgram(int) {}
#endif

}  // namespace

int WebRunner::Run(Engine& engine, const PlatformSettings& settings,
                   const std::function<void()>& boot,
                   const std::function<void(ScriptDriver&)>& addCommands) {
  // The browser may call back after this frame of the stack is gone: the runner stays.
  auto* runner = new WebRunner(engine);
  const int status = settings.headless ? runner->RunScripted(settings, boot, addCommands)
                                       : runner->RunPlayer(boot);
  EndProgram(status);
  delete runner;
  return status;
}

int WebRunner::RunPlayer(const std::function<void()>& boot) {
  Application::SetQuitHandler([this] { engine_.RequestQuit(); });
  boot();
  return LoopUntilQuit(*this);
}

int WebRunner::RunScripted(const PlatformSettings& settings, const std::function<void()>& boot,
                           const std::function<void(ScriptDriver&)>& addCommands) {
  budget_.BeginTurn(NowSeconds());
  auto withTurns = [this, &addCommands](ScriptDriver& driver) {
    if (addCommands) addCommands(driver);
    driver.SetAfterFrame([this] { AfterScriptFrame(NowSeconds(), GiveTheBrowserItsTurn); });
  };
  return HeadlessRunner::Run(engine_, settings, boot, withTurns);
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

void WebRunner::AfterScriptFrame(double nowSeconds, const GiveTurn& giveTurn) {
  if (budget_.AnotherFits(nowSeconds)) return;
  const double back = giveTurn();
  ++turnsGiven_;
  budget_.BeginTurn(back);
}

}  // namespace engine
