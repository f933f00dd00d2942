#include "ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Button.h"
#include "ui/BackgroundFitter.h"
#include "ui/BasePanelUI.h"
#include "ui/BasePanelV2.h"
#include "ui/EAnchor.h"
#include "ui/ELoopStyle.h"
#include "ui/EventTriggerListener.h"
#include "ui/ImageFrameAnimation.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/TweenColor.h"
#include "ui/TweenPosition.h"
#include "ui/TweenScale.h"
#include "ui/UGuiImageShadow.h"
#include "ui/UICanvasScaler.h"
#include "ui/UIManager.h"

namespace {

// Frame animations, drop shadows, the scaling-side choice and the fitted background.
void RegisterEffectTypes(engine::TypeRegistry& r) {
  r.Register<ImageFrameAnimation, engine::Behaviour>("ImageFrameAnimation")
      .Field("imageUI", &ImageFrameAnimation::imageUI)
      .Field("spriteList", &ImageFrameAnimation::spriteList)
      .Field("tempIndex", &ImageFrameAnimation::tempIndex)
      .Field("rate", &ImageFrameAnimation::rate)
      .Method("Show", &ImageFrameAnimation::Show)
      .Method("SpriteFrameAni", &ImageFrameAnimation::SpriteFrameAni)
      .Method("Hide", &ImageFrameAnimation::Hide);
  r.Register<UGuiImageShadow, engine::Behaviour>("UGuiImageShadow")
      .Field("offset", &UGuiImageShadow::offset)
      .Field("shadowColor", &UGuiImageShadow::shadowColor)
      .Method("InitShadow", &UGuiImageShadow::InitShadow)
      .Method("UpdateShadow", &UGuiImageShadow::UpdateShadow);
  r.Register<UICanvasScaler, engine::Behaviour>("UICanvasScaler")
      .Field("ScreenMiddleRate", &UICanvasScaler::ScreenMiddleRate)
      .Method("SetCanvasScaler", &UICanvasScaler::SetCanvasScaler);
  r.Register<BackgroundFitter, engine::Behaviour>("BackgroundFitter");
}

// Dialogs, fly tips, loading, the UI tween components and the pointer relay.
void RegisterDialogTypes(engine::TypeRegistry& r) {
  r.RegisterEnum<ELoopStyle>("ELoopStyle",
                             {{"Once", ELoopStyle::Once}, {"Loop", ELoopStyle::Loop}, {"PingPong", ELoopStyle::PingPong}});
  r.Register<UITweener, engine::Behaviour>("UITweener")
      .Field("duration", &UITweener::duration)
      .Field("ease", &UITweener::ease)
      .Field("loopStyle", &UITweener::loopStyle)
      .Field("onFinished", &UITweener::onFinished)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
  r.Register<TweenPosition, UITweener>("TweenPosition").Field("from", &TweenPosition::from).Field("to", &TweenPosition::to);
  r.Register<TweenScale, UITweener>("TweenScale").Field("from", &TweenScale::from).Field("to", &TweenScale::to);
  r.Register<TweenColor, UITweener>("TweenColor").Field("from", &TweenColor::from).Field("to", &TweenColor::to);
  r.Register<MessageBoxUI, BasePanelUI>("MessageBoxUI")
      .Field("contentText", &MessageBoxUI::contentText)
      .Field("okButton", &MessageBoxUI::okButton)
      .Field("okText", &MessageBoxUI::okText)
      .Field("cancelButton", &MessageBoxUI::cancelButton)
      .Field("cancelText", &MessageBoxUI::cancelText)
      .Method("OnOKBtnClick", &MessageBoxUI::OnOKBtnClick)
      .Method("OnCancelBtnClick", &MessageBoxUI::OnCancelBtnClick);
  r.Register<MessageTipUI, BasePanelUI>("MessageTipUI")
      .Field("bgImage", &MessageTipUI::bgImage)
      .Field("content", &MessageTipUI::content)
      .Field("tweenPos", &MessageTipUI::tweenPos);
  r.Register<LoadingPanel, BasePanelUI>("LoadingPanel")
      .Field("loadingTip", &LoadingPanel::loadingTip)
      .Method("Show", static_cast<void (LoadingPanel::*)(const std::string&)>(&LoadingPanel::Show));
  r.Register<UIManager, engine::Behaviour>("UIManager")
      .Field("screenBig", &UIManager::screenBig)
      .Field("screenSmall", &UIManager::screenSmall)
      .Field("canvasScaler", &UIManager::canvasScaler)
      .Field("rootCanvas", &UIManager::rootCanvas)
      .Field("messageBoxUI", &UIManager::messageBoxUI)
      .Field("messageTipUI", &UIManager::messageTipUI)
      .Field("thanksUI", &UIManager::thanksUI)
      .Field("giftCodeUI", &UIManager::giftCodeUI)
      .Field("loadingPanel", &UIManager::loadingPanel);
  r.Register<EventTriggerListener, engine::Behaviour>("EventTriggerListener");
  RegisterEffectTypes(r);
}

}  // namespace

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EAnchor>("EAnchor", {{"Top", EAnchor::Top},
                                      {"TopLeft", EAnchor::TopLeft},
                                      {"TopRight", EAnchor::TopRight},
                                      {"Center", EAnchor::Center},
                                      {"CenterLeft", EAnchor::CenterLeft},
                                      {"CenterRight", EAnchor::CenterRight},
                                      {"Bottom", EAnchor::Bottom},
                                      {"BottomLeft", EAnchor::BottomLeft},
                                      {"BottomRight", EAnchor::BottomRight}});
  r.Register<BasePanelUI, engine::Behaviour>("BasePanelUI")
      .Field("rootRect", &BasePanelUI::rootRect)
      .Field("closeBtn", &BasePanelUI::closeBtn)
      .Method("Show", static_cast<void (BasePanelUI::*)()>(&BasePanelUI::Show))
      .Method("Hide", &BasePanelUI::Hide)
      .Method("OnClose", &BasePanelUI::OnClose)
      .Method("SetAsFirst", &BasePanelUI::SetAsFirst)
      .Method("SetAsLast", &BasePanelUI::SetAsLast);
  r.Register<BasePanelV2, engine::Behaviour>("BasePanelV2")
      .Field("mainRoot", &BasePanelV2::mainRoot)
      .Field("aniRoot", &BasePanelV2::aniRoot)
      .Field("btnClose", &BasePanelV2::btnClose)
      .Field("bgClose", &BasePanelV2::bgClose)
      .Property<float>("aniDurTime", &BasePanelV2::AniDurTime, &BasePanelV2::SetAniDurTime)
      .Method("Show", static_cast<void (BasePanelV2::*)()>(&BasePanelV2::Show))
      .Method("Hide", &BasePanelV2::Hide)
      .Method("SetAsFirst", &BasePanelV2::SetAsFirst)
      .Method("SetAsLast", &BasePanelV2::SetAsLast);
  RegisterDialogTypes(r);
}
