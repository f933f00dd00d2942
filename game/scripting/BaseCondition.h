#pragma once
// One yes-or-no question about the scene, asked by triggers before they fire.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class BaseCondition : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool isSatisfy = false;  // the last answer read through IsSatisfy

  // The question; asked fresh every time.
  virtual bool VerifyCondition() = 0;
  // Asks VerifyCondition, stores the answer in isSatisfy and returns it.
  bool IsSatisfy();
};
