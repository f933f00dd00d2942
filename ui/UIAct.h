#pragma once
// Base of the UI leaf acts: the ease and loop style handed to the tween component
// the act adds to its target when it plays.
#include "engine/tween/Ease.h"
#include "ui/Act.h"
#include "ui/ELoopStyle.h"

class UITweener;

class UIAct : public Act {
 public:
  void SetEaseType(engine::Ease ease) { easeType = ease; }
  void SetLoopStyle(ELoopStyle style) { loopStyle = style; }

  engine::Ease easeType = engine::Ease::Linear;
  ELoopStyle loopStyle = ELoopStyle::Once;

 protected:
  // Hands ease, loop style and duration to the tween, listens for its end (Finish)
  // and plays it forward.
  void StartTween(UITweener& tween, float duration);
  // Disables the tween (Stop) / destroys it (Release); null is fine.
  static void DisableTween(UITweener* tween);
  static void DestroyTween(UITweener* tween);
};
