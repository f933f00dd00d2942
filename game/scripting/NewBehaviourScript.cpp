#include "game/scripting/NewBehaviourScript.h"

void NewBehaviourScript::SetActive(bool isActive) {
  if (engine::GameObject* target = obj.get()) target->SetActive(isActive);
}
