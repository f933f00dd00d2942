/*
 * Fills an engine with its subsystems in a fixed order, with the headless setting choosing between
 * window and no window throughout. Input is built first because the event system takes a reference
 * to it, and rendering last, so the two are joined afterwards by callbacks.
 */
#include "engine/run/EngineSetup.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WorldPointerRaycaster.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/WebGLContextWatch.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/WindowPlacement.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/UiRaycaster.h"

namespace engine {

void EngineSetup::PrepareProcess(const std::string& assetsRoot) {
  RegisterEngineTypes();
  Resources::SetRoot(assetsRoot);
}

void EngineSetup::AddStandardSubsystems(Engine& engine, const PlatformSettings& settings) {
  auto& input = engine.Add<InputSystem>(!settings.headless);
  auto& events = engine.Add<EventSystem>(input);
  events.AddOwnedRaycaster(std::make_unique<UiRaycaster>());
  events.AddOwnedRaycaster(std::make_unique<WorldPointerRaycaster>());
  engine.Add<PhysicsWorld>();
  // Phase 4 runs in this order: coroutines, delayed calls, timers, tweens.
  engine.Add<CoroutineRunner>();
  engine.Add<Scheduler>();
  engine.Add<TimerService>();
  engine.Add<TweenManager>();
  engine.Add<AudioSystem>(settings.headless);
  RenderSettings rs;
  rs.headless = settings.headless;
  rs.developmentMode = settings.developmentMode;
  // A run with a window draws every frame; a headless one does so only when renderAll asks for it.
  rs.renderEveryFrame = !settings.headless || settings.renderAll;
  rs.width = settings.screenWidth;
  rs.height = settings.screenHeight;
  if (!settings.fontPath.empty()) rs.fontPath = settings.fontPath;
  // Gets rs before the RenderSystem is built from it, while a change to rs can still count.
  if (!settings.headless) WindowPlacement::Restore(settings, rs);
  auto& render = engine.Add<RenderSystem>(rs);
  if (!settings.headless) WebGLContextWatch::Start();
  // Both callbacks hold render by reference, so it must stay alive for as long as input may call
  // them.
  input.SetWindowEventListener([&render](const SDL_Event& e) { render.HandleEvent(e); });
  input.SetFullscreenToggle([&render] { render.ToggleFullscreen(); });
}

}  // namespace engine
