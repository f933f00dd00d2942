/*
 * Scales a UI element evenly by adding a TweenScale to its object and running it through
 * StartTween.
 */
#include "ui/UIActScale.h"

#include "engine/object/GameObject.h"
#include "ui/TweenScale.h"

UIActScale::UIActScale(engine::RectTransform* target, float start, float end, float duration)
    : m_rectTransform(target), m_startScale(start), m_endScale(end), m_duration(duration) {}

void UIActScale::Play() {
  Act::Play();
  engine::RectTransform* target = m_rectTransform.get();
  if (!target) return;
  TweenScale* tween = target->gameObject()->AddComponent<TweenScale>();
  m_tweenScale.Reset(tween);
  // The one factor fills all three axes, so 0.5 becomes (0.5, 0.5, 0.5).
  tween->from = glm::vec3(m_startScale);
  tween->to = glm::vec3(m_endScale);
  StartTween(*tween, m_duration);
}

void UIActScale::Stop() {
  // Disabling stops the running tween through UITweener::OnDisable but keeps the component.
  DisableTween(m_tweenScale.get());
  Act::Stop();
}

void UIActScale::Finish() { Act::Finish(); }

void UIActScale::Release() {
  Act::Release();
  DestroyTween(m_tweenScale.get());
  m_tweenScale.Reset();
  m_rectTransform.Reset();
}
