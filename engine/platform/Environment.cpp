/*
 * Wraps getenv in a function that copies each value, so a result outlives later changes to the
 * environment.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

EnvLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
}

}  // namespace engine
