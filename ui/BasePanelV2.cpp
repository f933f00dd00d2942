/*
 * Runs the animated show and hide on one shared tween handle. Both stop the running tween before
 * starting their own, so the last call decides where the panel ends up. Every hide ends in
 * FinishHide, reached from the tween's completion or directly when there is nothing to animate.
 */
#include "ui/BasePanelV2.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"

void BasePanelV2::Start() { Init(); }

void BasePanelV2::Init() {
  BtnEvent();
  // Show names only the end scale of 1, so the start at zero is what lets the first show grow from
  // nothing.
  if (engine::RectTransform* ani = aniRoot.get()) ani->SetLocalScale(glm::vec3(0.f));
}

void BasePanelV2::Show(BtnEventCallBack onHideCallBack) {
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelV2::Show() {
  if (engine::RectTransform* root = mainRoot.get()) root->gameObject()->SetActive(true);
  KillTween();
  if (engine::RectTransform* ani = aniRoot.get()) {
    tw = engine::Tweens::DOScale(ani, glm::vec3(1.f), aniDurTime).SetEase(engine::Ease::OutBack);
  }
  SetBgCloseEnabled(true);
}

void BasePanelV2::Hide() {
  SetBgCloseEnabled(false);
  KillTween();
  engine::RectTransform* ani = aniRoot.get();
  // Without aniRoot the hide is over within this call: the callback has run before Hide returns.
  if (!ani) {
    FinishHide();
    return;
  }
  // Held weakly because the tween can complete after the panel is gone.
  engine::Ref<BasePanelV2> self(this);
  tw = engine::Tweens::DOScale(ani, glm::vec3(0.f), aniDurTime)
           .SetEase(engine::Ease::InBack)
           .OnComplete([self] {
             if (BasePanelV2* panel = self.get()) panel->FinishHide();
           });
}

// Does not check whether the panel was shown, so hiding a hidden panel calls the callback too. A
// second Hide 0.2 s into a 0.3 s hide restarts the tween: the callback runs once, at about 0.5 s.
void BasePanelV2::FinishHide() {
  if (engine::RectTransform* root = mainRoot.get()) root->gameObject()->SetActive(false);
  if (panelHideEvent) {
    BtnEventCallBack callback = panelHideEvent;
    callback();
  }
}

void BasePanelV2::KillTween() {
  // False stops the tween where it is without completing it, so a killed hide does not reach
  // FinishHide.
  if (tw.IsActive()) tw.Kill(false);
}

void BasePanelV2::SetBgCloseEnabled(bool enabled) {
  if (engine::Button* bg = bgClose.get()) bg->set_enabled(enabled);
}

void BasePanelV2::SetAsFirst() {
  if (engine::RectTransform* own = CurRectTransform()) own->SetAsFirstSibling();
}

void BasePanelV2::SetAsLast() {
  if (engine::RectTransform* own = CurRectTransform()) own->SetAsLastSibling();
}

bool BasePanelV2::IsShow() const {
  engine::RectTransform* root = mainRoot.get();
  return root && root->gameObject()->activeSelf();
}

engine::RectTransform* BasePanelV2::CurRectTransform() {
  if (!curRectTransform) curRectTransform.Reset(dynamic_cast<engine::RectTransform*>(transform()));
  return curRectTransform.get();
}

void BasePanelV2::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<BasePanelV2, engine::Behaviour>("BasePanelV2")
      .Field("mainRoot", &BasePanelV2::mainRoot)
      .Field("aniRoot", &BasePanelV2::aniRoot)
      .Field("btnClose", &BasePanelV2::btnClose)
      .Field("bgClose", &BasePanelV2::bgClose)
      .Property<float>("aniDurTime", &BasePanelV2::AniDurTime, &BasePanelV2::SetAniDurTime)
      .Method("Show", static_cast<void (BasePanelV2::*)()>(&BasePanelV2::Show))
      .Method("Hide", &BasePanelV2::Hide)
      .Method("SetAsFirst", &BasePanelV2::SetAsFirst)
      .Method("SetAsLast", &BasePanelV2::SetAsLast);
}
