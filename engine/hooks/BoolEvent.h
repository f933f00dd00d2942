/*
 * Event hook that passes one bool to listeners and dynamic calls.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class BoolEvent : public Hook<bool> {
 public:
  ArgKind argKind() const override { return ArgKind::Bool; }
};

}  // namespace engine
