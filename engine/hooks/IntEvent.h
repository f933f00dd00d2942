/*
 * Event hook that passes one int to listeners and dynamic calls.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class IntEvent : public Hook<int> {
 public:
  ArgKind argKind() const override { return ArgKind::Int; }
};

}  // namespace engine
