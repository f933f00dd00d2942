#pragma once
// Tweens a UI element's position from m_startPosition to m_endPosition over m_duration seconds
// through a TweenPosition component added to the target's object on every play (destroyed by
// Release).
#include <glm/vec3.hpp>

#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "ui/UIAct.h"

class TweenPosition;

class UIActPosition : public UIAct {
 public:
  UIActPosition(engine::RectTransform* target, glm::vec3 start, glm::vec3 end, float duration);

  void Play() override;
  void Stop() override;
  void Finish() override;
  void Release() override;

  engine::Ref<engine::RectTransform> m_rectTransform;
  glm::vec3 m_startPosition{0.f};
  glm::vec3 m_endPosition{0.f};
  float m_duration = 0.f;  // seconds
  engine::Ref<TweenPosition> m_tweenPosition;
};
