#include "game/character/UnitAudioCtrl.h"

#include "core/SoundManager.h"
#include "engine/time/Time.h"

void UnitAudioCtrl::LateUpdate() {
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
  unitAudioObj->SetActive(sound && sound->SoundOpen());
}
