/*
 * Keeps the latest answer of the derived class's VerifyCondition in a registered field, which does
 * not change between calls.
 */
#include "game/scripting/BaseCondition.h"

#include "engine/reflect/TypeRegistry.h"

bool BaseCondition::IsSatisfy() {
  isSatisfy = VerifyCondition();
  return isSatisfy;
}

void BaseCondition::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BaseCondition, engine::Behaviour>("BaseCondition")
      .Field("isSatisfy", &BaseCondition::isSatisfy);
}
