#include "game/scripting/BaseCondition.h"

bool BaseCondition::IsSatisfy() {
  isSatisfy = VerifyCondition();
  return isSatisfy;
}
