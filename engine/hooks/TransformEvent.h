/*
 * Event hook with one Transform, handed to dynamic calls as Ref<Object>.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class TransformEvent : public Hook<Transform*> {
 public:
  ArgKind argKind() const override { return ArgKind::Object; }
};

}  // namespace engine
