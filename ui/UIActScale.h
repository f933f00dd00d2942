#pragma once
// Tweens a UI element's uniform scale from m_startScale to m_endScale over m_duration seconds
// through a TweenScale component added to the target's object on every play (destroyed by Release).

#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "ui/UIAct.h"

class TweenScale;

class UIActScale : public UIAct {
 public:
  UIActScale(engine::RectTransform* target, float start, float end, float duration);

  void Play() override;
  void Stop() override;
  void Finish() override;
  void Release() override;

  engine::Ref<engine::RectTransform> m_rectTransform;
  float m_startScale = 1.f;
  float m_endScale = 1.f;
  float m_duration = 0.f;  // seconds
  engine::Ref<TweenScale> m_tweenScale;
};
