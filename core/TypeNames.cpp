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
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && plain) ? std::string(plain.get()) : std::string(type.name());
  // Classes local to one source file: the anonymous namespace is no part of their name.
  // Built by appending (in-place replace trips a false -Wrestrict in GCC 12 at -O2).
  const std::string anonymous = "(anonymous namespace)::";
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    if (name.compare(i, anonymous.size(), anonymous) == 0) {
      i += anonymous.size();
    } else if (name.compare(i, 2, "::") == 0) {
      out += '.';
      i += 2;
    } else {
      out += name[i++];
    }
  }
  return out;
}
