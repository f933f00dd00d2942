/*
 * Event hook with two Transforms, handed to dynamic calls as one ObjectPair.
 */
#pragma once
#include "engine/hooks/Hook.h"

namespace engine {

class TransformTransformEvent : public Hook<Transform*, Transform*> {
 public:
  ArgKind argKind() const override { return ArgKind::ObjectPair; }
};

}  // namespace engine
