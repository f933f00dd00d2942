#pragma once
// Environment variables behind a function, so settings and language detection can
// be tested with a made-up environment.
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The value of a variable; nullopt when unset or empty.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the process environment.
EnvLookup ProcessEnvironment();

}  // namespace engine
