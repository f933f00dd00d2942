/*
 * Polls the sound switch at a fixed interval and passes it on to the unit's sound object, so a
 * changed setting shows at the next refresh unless UpdateAudio is called directly.
 */
#include "game/character/UnitAudioCtrl.h"

#include "core/SoundManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

void UnitAudioCtrl::LateUpdate() {
  // With rate 2 the first refresh comes about two seconds after the start; a rate of 0 refreshes
  // every frame.
  if (rate > durTime) {
    durTime += engine::Time::deltaTime();
    return;
  }
  durTime = 0.f;
  UpdateAudio();
}

void UnitAudioCtrl::UpdateAudio() {
  if (!unitAudioObj) return;
  SoundManager* sound = SoundManager::Instance();
  // Without a sound manager the object is switched off.
  unitAudioObj->SetActive(sound && sound->SoundOpen());
}

void UnitAudioCtrl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UnitAudioCtrl, engine::Behaviour>("UnitAudioCtrl")
      .Field("unitAudioObj", &UnitAudioCtrl::unitAudioObj)
      .Field("rate", &UnitAudioCtrl::rate)
      .Field("durTime", &UnitAudioCtrl::durTime)
      .Method("UpdateAudio", &UnitAudioCtrl::UpdateAudio);
}
