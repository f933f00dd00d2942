#pragma once
// Argument of a hook call: nothing, a bool, an int, a float, a string, one object
// (a transform, a component or a game object) or two objects.
#include <string>
#include <utility>
#include <variant>

#include "engine/object/Ref.h"

namespace engine {

using ObjectPair = std::pair<Ref<Object>, Ref<Object>>;
using ArgValue =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, ObjectPair>;

enum class ArgKind { None, Bool, Int, Float, String, Object, ObjectPair };

const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const ArgValue& value);

}  // namespace engine
