/*
 * Adds the three NPC component types to the shared registry on the first call; a static flag turns
 * later calls away.
 */
#include "game/character/NpcTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/NPCAnimation.h"
#include "game/character/NPCMove.h"
#include "game/character/NPCMovement.h"

void RegisterNpcTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  NPCMovement::RegisterType(registry);
  NPCMove::RegisterType(registry);
  NPCAnimation::RegisterType(registry);
}
