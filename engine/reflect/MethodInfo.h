#pragma once
// An operation that data (hook wiring) may call on a component or game object.
// Signatures: void(), void(bool), void(int), void(float), void(string),
// void(object), void(object, object).
#include <functional>
#include <string>
#include <typeindex>

#include "engine/reflect/ArgValue.h"

namespace engine {

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // For object arguments: the class the argument must be (a GameObject given for a
  // component argument is converted through GetComponent).
  std::string argTypeName;
  std::function<void(Object& target, const ArgValue& arg)> invoke;
};

}  // namespace engine
