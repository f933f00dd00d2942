/*
 * Makes live copies of a loaded prototype; LoadAndInstantiate first gets the template from
 * Resources and, if no copy results, logs the caller's message when there is one.
 */
#include "engine/data/Template.h"

#include "engine/assets/Resources.h"
#include "engine/data/Instantiator.h"
#include "engine/log/Log.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
  return Instantiator::Instantiate(*prototype_, parent);
}

GameObject* Template::LoadAndInstantiate(const std::string& path, std::string_view failure,
                                         Transform* parent) {
  auto tpl = Resources::Load<Template>(path);
  GameObject* made = tpl ? tpl->Instantiate(parent) : nullptr;
  if (!made && !failure.empty()) Log::Error("{}: {}", path, failure);
  return made;
}

}  // namespace engine
