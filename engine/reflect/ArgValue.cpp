/*
 * Turns an argument's kind into a display word.
 */
#include "engine/reflect/ArgValue.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "void";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::String:
      return "string";
    case ArgKind::Object:
      return "object";
    case ArgKind::ObjectPair:
      return "object pair";
  }
  return "void";
}

// The cast works only while ArgKind lists its values in the order of ArgValue's alternatives: a
// float is alternative 3 and ArgKind::Float is 3.
ArgKind KindOf(const ArgValue& value) { return static_cast<ArgKind>(value.index()); }

}  // namespace engine
