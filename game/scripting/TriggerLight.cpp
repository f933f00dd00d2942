/*
 * Plays the lamp sequence as a coroutine and asks to fire at its end. InitTrigger starts RunLights
 * on the current runner, and RunLights paints the lamps, waits between the phases and calls
 * OnTrigger last.
 */
#include "game/scripting/TriggerLight.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/NextFrame.h"
#include "engine/time/WaitSeconds.h"

void TriggerLight::InitTrigger() {
  engine::CoroutineRunner* runner = engine::CoroutineRunner::Current();
  if (!runner) {
    engine::Log::Warning("TriggerLight on '{}': no coroutine runner; the light does not run",
                         gameObject()->Path());
    return;
  }
  runner->Start(this, RunLights());
}

engine::Coroutine TriggerLight::RunLights() {
  co_await engine::NextFrame{};
  Paint(redSprite, kRedOn);
  Paint(yellowSprite, kYellowDim);
  Paint(greenSprite, kGreenDim);
  // With times of 3, 1 and 2 seconds, yellow lights about 3 seconds after the first painting,
  // green after 4, and the trigger fires after 6.
  co_await engine::WaitSeconds{redTime};
  Paint(redSprite, kRedDim);
  // Green is still dim from the first painting, so only two lamps change here.
  Paint(yellowSprite, kYellowOn);
  co_await engine::WaitSeconds{yellowTime};
  Paint(yellowSprite, kYellowDim);
  Paint(greenSprite, kGreenOn);
  co_await engine::WaitSeconds{greenTime};
  OnTrigger();
}

void TriggerLight::Paint(const engine::Ref<engine::SpriteRenderer>& lamp, engine::Color color) {
  if (engine::SpriteRenderer* sprite = lamp.get()) sprite->color = color;
}

void TriggerLight::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerLight, TriggerBase>("TriggerLight")
      .Field("redTime", &TriggerLight::redTime)
      .Field("yellowTime", &TriggerLight::yellowTime)
      .Field("greenTime", &TriggerLight::greenTime)
      .Field("redSprite", &TriggerLight::redSprite)
      .Field("yellowSprite", &TriggerLight::yellowSprite)
      .Field("greenSprite", &TriggerLight::greenSprite);
}
