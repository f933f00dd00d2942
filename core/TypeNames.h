#pragma once
// Names of C++ classes as the game's data and scene objects spell them: the data name
// from the TypeRegistry when the class is registered ("QZEvent.EventManager"), else the
// demangled C++ name with "::" written as "." ("QZEvent.EventManager" for
// QZEvent::EventManager, "SoundManager" for a class outside any namespace).
#include <string>
#include <typeindex>

class TypeNames {
 public:
  static std::string Qualified(std::type_index type);
  // The demangled C++ name with namespaces joined by dots (an anonymous namespace is
  // left out); the raw name if demangling fails.
  static std::string Demangled(std::type_index type);
};
