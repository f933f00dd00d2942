/*
 * Moves a UI element by adding a TweenPosition to its object for each play with a live target,
 * then lets StartTween run it.
 */
#include "ui/UIActPosition.h"

#include "engine/object/GameObject.h"
#include "ui/TweenPosition.h"

UIActPosition::UIActPosition(engine::RectTransform* target, glm::vec3 start, glm::vec3 end,
                             float duration)
    : m_rectTransform(target), m_startPosition(start), m_endPosition(end), m_duration(duration) {}

void UIActPosition::Play() {
  Act::Play();
  engine::RectTransform* target = m_rectTransform.get();
  if (!target) return;
  TweenPosition* tween = target->gameObject()->AddComponent<TweenPosition>();
  m_tweenPosition.Reset(tween);
  tween->from = m_startPosition;
  tween->to = m_endPosition;
  StartTween(*tween, m_duration);
}

void UIActPosition::Stop() {
  DisableTween(m_tweenPosition.get());
  Act::Stop();
}

void UIActPosition::Finish() { Act::Finish(); }

void UIActPosition::Release() {
  Act::Release();
  // The tween is destroyed through its reference, so that reference is cleared only afterwards;
  // the target itself is merely let go.
  DestroyTween(m_tweenPosition.get());
  m_tweenPosition.Reset();
  m_rectTransform.Reset();
}
