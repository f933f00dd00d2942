/*
 * Lists the three references for the type registry, so each can be set by name.
 */
#include "game/puzzles/L_3Ice.h"

#include "engine/reflect/TypeRegistry.h"

void L_3Ice::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<L_3Ice, engine::Behaviour>("L_3Ice")
      .Field("bigIce", &L_3Ice::bigIce)
      .Field("middleIce", &L_3Ice::middleIce)
      .Field("smallIce", &L_3Ice::smallIce);
}
