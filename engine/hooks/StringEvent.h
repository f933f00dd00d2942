#pragma once
// Event hook with one string argument (an input field's text).
#include <string>

#include "engine/hooks/Hook.h"

namespace engine {

class StringEvent : public Hook<const std::string&> {
 public:
  ArgKind argKind() const override { return ArgKind::String; }
};

}  // namespace engine
