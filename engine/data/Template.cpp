#include "engine/data/Template.h"

#include "engine/data/Instantiator.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const { return Instantiator::Instantiate(*prototype_, parent); }

}  // namespace engine
