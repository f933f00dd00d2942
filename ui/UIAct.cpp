#include "ui/UIAct.h"

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "ui/UITweener.h"

void UIAct::StartTween(UITweener& tween, float duration) {
  tween.ease = easeType;
  tween.loopStyle = loopStyle;
  tween.duration = duration;
  // The tween lives on the target's object and may end after this act is gone.
  tween.onFinished.AddListener([self = WeakThis(this)] {
    if (std::shared_ptr<UIAct> act = self.lock()) act->Finish();
  });
  tween.PlayForward();
}

void UIAct::DisableTween(UITweener* tween) {
  if (tween) tween->set_enabled(false);
}

void UIAct::DestroyTween(UITweener* tween) {
  if (tween) engine::SceneManager::Current().Destroy(tween);
}
