#pragma once
// Tweens the own object's local scale.
#include <glm/vec3.hpp>

#include "ui/UITweener.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TweenScale : public UITweener {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 from{1.f};
  glm::vec3 to{1.f};

 protected:
  void ApplyStart() override;
  engine::TweenHandle MakeTween() override;
};
