#include "ui/UIAct.h"

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "ui/UITweener.h"

void UIAct::StartTween(UITweener& tween, float duration) {
  tween.ease = easeType;
  tween.loopStyle = loopStyle;
  tween.duration = duration;
  tween.onFinished.AddListener([this] { Finish(); });
  tween.PlayForward();
}

void UIAct::DisableTween(UITweener* tween) {
  if (tween) tween->set_enabled(false);
}

void UIAct::DestroyTween(UITweener* tween) {
  if (tween) engine::SceneManager::Current().Destroy(tween);
}
