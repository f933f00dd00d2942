/*
 * Answers whether an object may be interacted with by climbing from it to the root and checking
 * each enabled CanvasGroup on the way.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    auto* group = g->GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    // Tested before ignoreParentGroups, which cuts off only the groups further up: a group with
    // both interactable off and ignoreParentGroups on still blocks.
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) return true;
  }
  return true;
}

void CanvasGroup::RegisterType(TypeRegistry& registry) {
  registry.Register<CanvasGroup, Behaviour>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
