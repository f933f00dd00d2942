#pragma once
// Tweens a UI element's color from m_startColor to m_endColor over m_duration seconds through a
// TweenColor component added to the target's object on every play (destroyed by Release).
#include "engine/object/Color.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "ui/UIAct.h"

class TweenColor;

class UIActColor : public UIAct {
 public:
  UIActColor(engine::RectTransform* target, engine::Color start, engine::Color end, float duration);

  void Play() override;
  void Stop() override;
  void Finish() override;
  void Release() override;

  engine::Ref<engine::RectTransform> m_rectTransform;
  engine::Color m_startColor = engine::Color::White();
  engine::Color m_endColor = engine::Color::White();
  float m_duration = 0.f;  // seconds
  engine::Ref<TweenColor> m_tweenColor;
};
