#pragma once
// An engine with a TweenManager and one object, stepped at 1/30 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenTestFixture : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }

  Engine engine;
  TweenManager& tweens = engine.Add<TweenManager>();
  GameObject* object = GameObject::Create("Mover");
  Transform* t = object->transform();
};

// Difference of two angles in degrees, wrapped into [0, 180].
inline float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

}  // namespace engine::testing
