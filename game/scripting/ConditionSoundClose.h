#pragma once
// Satisfied while sound effects are switched off in the sound manager.
#include "game/scripting/BaseCondition.h"

class ConditionSoundClose : public BaseCondition {
 public:
  bool VerifyCondition() override;
};
