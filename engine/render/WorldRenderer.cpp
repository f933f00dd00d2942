/*
 * Registers WorldRenderer in the type registry under the name "Renderer", as a Behaviour with its
 * two sorting fields.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void WorldRenderer::RegisterType(TypeRegistry& registry) {
  registry.Register<WorldRenderer, Behaviour>("Renderer")
      .Field("sortingLayerName", &WorldRenderer::sortingLayerName)
      .Field("sortingOrder", &WorldRenderer::sortingOrder);
}

}  // namespace engine
