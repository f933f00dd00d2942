/*
 * Registers the mask as a Behaviour with no fields or methods.
 */
#include "engine/widgets/RectMask2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RectMask2D::RegisterType(TypeRegistry& registry) {
  registry.Register<RectMask2D, Behaviour>("RectMask2D");
}

}  // namespace engine
