#pragma once
// A self-contained panel base whose show and hide scale aniRoot in and out over
// aniDurTime seconds (out-back on show, in-back on hide). mainRoot's own active flag
// is the visibility: it turns on at Show and off only when a hide tween completes, so
// the panel counts as shown during its hide animation. A Show during a hide kills the
// hide tween: the panel stays shown and that hide's callback never fires.
// Init (before the first frame) calls BtnEvent and sets aniRoot's scale to zero.
// bgClose is enabled while shown and disabled while hiding; the base wires neither
// button.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TypeRegistry;
class Button;
}  // namespace engine

class BasePanelV2 : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using BtnEventCallBack = std::function<void()>;

  BtnEventCallBack panelHideEvent;
  engine::Ref<engine::RectTransform> mainRoot;
  engine::Ref<engine::RectTransform> aniRoot;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> bgClose;
  engine::TweenHandle tw;   // the show or hide scale tween
  float aniDurTime = 0.3f;  // seconds

  float AniDurTime() const { return aniDurTime; }
  void SetAniDurTime(float seconds) { aniDurTime = seconds; }

  void Start() override;

  virtual void Init();
  virtual void BtnEvent() {}
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();

  // Draws the panel below, or above, its siblings.
  void SetAsFirst();
  void SetAsLast();
  bool IsShow() const;
  engine::RectTransform* CurRectTransform();

 private:
  void KillTween();
  void SetBgCloseEnabled(bool enabled);
  void FinishHide();

  engine::Ref<engine::RectTransform> curRectTransform;
};
