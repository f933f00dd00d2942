/*
 * Event hook without an argument; dynamic calls receive an empty value.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class VoidEvent : public Hook<> {
 public:
  ArgKind argKind() const override { return ArgKind::None; }
};

}  // namespace engine
