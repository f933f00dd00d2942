#include "engine/object/Object.h"

namespace engine {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), alive_(std::make_shared<char>(0)) {}
Object::~Object() = default;

}  // namespace engine
