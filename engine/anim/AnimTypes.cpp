/*
 * Makes animation available to the engine's data: the component type and its asset loader.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  auto& registry = TypeRegistry::Instance();
  Animator::RegisterType(registry);
  // Keeps a loader that was registered earlier from being replaced.
  if (!Resources::HasLoader(typeid(AnimatorController))) {
    Resources::RegisterLoader<AnimatorController>(AnimatorControllerLoader::Load);
  }
}

}  // namespace engine
