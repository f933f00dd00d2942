#include "core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/reflect/TypeRegistry.h"

std::string TypeNames::Qualified(std::type_index type) {
  if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) return info->name;
  return Demangled(type);
}

std::string TypeNames::Demangled(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  std::string name = (status == 0 && plain) ? std::string(plain.get()) : std::string(type.name());
  // Classes local to one source file: the anonymous namespace is no part of their name.
  const std::string anonymous = "(anonymous namespace)::";
  for (std::size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at)) {
    name.erase(at, anonymous.size());
  }
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
    name.replace(at, 2, ".");
  }
  return name;
}
