/*
 * Answers lookups on a class by walking the base links from the class itself to the root, so a
 * member redeclared in a derived class hides the base one of the same name.
 */
#include "engine/reflect/TypeInfo.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (auto& f : t->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (auto& m : t->methods) {
      if (m.name == method) return &m;
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    if (t == other) return true;
  }
  return false;
}

// Nothing is deduplicated: a name declared in both base and derived class appears twice.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  for (auto& f : fields) out.push_back(&f);
  return out;
}

}  // namespace engine
