/*
 * Event hook that passes one float to listeners and dynamic calls.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class FloatEvent : public Hook<float> {
 public:
  ArgKind argKind() const override { return ArgKind::Float; }
};

}  // namespace engine
