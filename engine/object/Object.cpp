/*
 * Gives objects unique ids counting from 1, and an alive token whose lifetime matters, not its
 * value.
 */
#include "engine/object/Object.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), alive_(std::make_shared<char>(0)) {}
Object::~Object() = default;

void Object::RegisterType(TypeRegistry& registry) { registry.Register<Object>("Object"); }

}  // namespace engine
