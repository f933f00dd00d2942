#pragma once
// Tweens the own object's position: the anchored position (x, y) of a UI object,
// the local position of any other. Values in canvas units / world units.
#include <glm/vec3.hpp>

#include "ui/UITweener.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TweenPosition : public UITweener {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 from{0.f};
  glm::vec3 to{0.f};

 protected:
  void ApplyStart() override;
  engine::TweenHandle MakeTween() override;
};
