#include "game/character/NPCMove.h"

void NPCMove::Update() {
  if (!movement) movement.Reset(GetComponent<UnitMovement>());
  if (movement) movement->Move(static_cast<float>(moveDirection));
}
