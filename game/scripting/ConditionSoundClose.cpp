/*
 * Inverts the sound manager's effects switch; without a manager the answer is false, so a missing
 * manager does not count as muted.
 */
#include "game/scripting/ConditionSoundClose.h"

#include "core/SoundManager.h"
#include "engine/reflect/TypeRegistry.h"

bool ConditionSoundClose::VerifyCondition() {
  SoundManager* sound = SoundManager::Instance();
  return sound && !sound->SoundOpen();
}

void ConditionSoundClose::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ConditionSoundClose, BaseCondition>("ConditionSoundClose");
}
