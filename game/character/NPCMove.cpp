/*
 * Repeats the stored direction to the mover every frame, so a changed moveDirection takes effect
 * at the next Update. A missing mover is looked up again each frame.
 */
#include "game/character/NPCMove.h"

#include "engine/reflect/TypeRegistry.h"

void NPCMove::Update() {
  if (!movement) movement.Reset(GetComponent<UnitMovement>());
  if (movement) movement->Move(static_cast<float>(moveDirection));
}

void NPCMove::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<NPCMove, engine::Behaviour>("NPCMove")
      .Field("movement", &NPCMove::movement)
      .Field("moveDirection", &NPCMove::moveDirection)
      .Method("StopMove", &NPCMove::StopMove);
}
