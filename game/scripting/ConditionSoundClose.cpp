#include "game/scripting/ConditionSoundClose.h"

#include "core/SoundManager.h"

bool ConditionSoundClose::VerifyCondition() {
  SoundManager* sound = SoundManager::Instance();
  return sound && !sound->SoundOpen();
}
