/*
 * Words and logs the refusals behind SaneValue::Accept, finding the owner's path by its runtime
 * type.
 */
#include "engine/object/SaneValue.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

std::string SaneValue::Reason() {
  return fmt::format("not a finite number within ±{:.0f}", kMaxMagnitude);
}

void SaneValue::Refuse(const Object* owner, const char* what) {
  // Stays for a null owner, a component without an object, or an Object of another kind.
  std::string where = "<no object>";
  if (const auto* g = dynamic_cast<const GameObject*>(owner))
    where = g->Path();
  else if (const auto* c = dynamic_cast<const Component*>(owner); c && c->gameObject())
    where = c->gameObject()->Path();
  Log::Error("{}: {}: refusing a value that is {}; keeping the old one", where, what, Reason());
}

}  // namespace engine
