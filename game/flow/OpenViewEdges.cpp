/*
 * Registers the three edge flags by name; all start false, so a bare component opens nothing.
 */
#include "game/flow/OpenViewEdges.h"

#include "engine/reflect/TypeRegistry.h"

void OpenViewEdges::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<OpenViewEdges, engine::Behaviour>("OpenViewEdges")
      .Field("left", &OpenViewEdges::left)
      .Field("right", &OpenViewEdges::right)
      .Field("bottom", &OpenViewEdges::bottom);
}
