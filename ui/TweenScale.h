#pragma once
// Tweens the own object's local scale.
#include <glm/vec3.hpp>

#include "ui/UITweener.h"

class TweenScale : public UITweener {
 public:
  glm::vec3 from{1.f};
  glm::vec3 to{1.f};

 protected:
  void ApplyStart() override;
  engine::TweenHandle MakeTween() override;
};
