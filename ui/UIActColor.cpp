/*
 * Plays a colour change on a UI element by adding a TweenColor to its object; the finish listener
 * set by StartTween leads back to Finish.
 */
#include "ui/UIActColor.h"

#include "engine/object/GameObject.h"
#include "ui/TweenColor.h"

UIActColor::UIActColor(engine::RectTransform* target, engine::Color start, engine::Color end,
                       float duration)
    : m_rectTransform(target), m_startColor(start), m_endColor(end), m_duration(duration) {}

void UIActColor::Play() {
  Act::Play();
  engine::RectTransform* target = m_rectTransform.get();
  if (!target) return;
  TweenColor* tween = target->gameObject()->AddComponent<TweenColor>();
  m_tweenColor.Reset(tween);
  // Both ends must be set before StartTween, which applies the start value at once.
  tween->from = m_startColor;
  tween->to = m_endColor;
  StartTween(*tween, m_duration);
}

void UIActColor::Stop() {
  DisableTween(m_tweenColor.get());
  Act::Stop();
}

void UIActColor::Finish() { Act::Finish(); }

void UIActColor::Release() {
  Act::Release();
  DestroyTween(m_tweenColor.get());
  m_tweenColor.Reset();
  m_rectTransform.Reset();
}
