#include "game/scripting/ConditionActive.h"

bool ConditionActive::VerifyCondition() { return targetObj && targetObj->activeSelf(); }
