#include "ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/AdsPanel.h"
#include "ui/BackgroundFitter.h"
#include "ui/BasePanelUI.h"
#include "ui/BasePanelV2.h"
#include "ui/CurueItem.h"
#include "ui/CuruePanel.h"
#include "ui/EAnchor.h"
#include "ui/ELoopStyle.h"
#include "ui/EventTriggerListener.h"
#include "ui/FocusNavigator.h"
#include "ui/ImageFrameAnimation.h"
#include "ui/JoinQQ.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/PanelFocus.h"
#include "ui/PrivacyHyperText.h"
#include "ui/PrivacyUI.h"
#include "ui/QuorGameButton.h"
#include "ui/QuorGameItem.h"
#include "ui/ScrollFollowsFocus.h"
#include "ui/ScrollMarker.h"
#include "ui/ShiftWhileActive.h"
#include "ui/TweenColor.h"
#include "ui/TweenPosition.h"
#include "ui/TweenScale.h"
#include "ui/UGuiImageShadow.h"
#include "ui/UICanvasScaler.h"
#include "ui/UIManager.h"

namespace {

// Frame animations, drop shadows, the scaling-side choice and the fitted background.
void RegisterEffectTypes(engine::TypeRegistry& r) {
  ImageFrameAnimation::RegisterType(r);
  UGuiImageShadow::RegisterType(r);
  UICanvasScaler::RegisterType(r);
  BackgroundFitter::RegisterType(r);
  ShiftWhileActive::RegisterType(r);
  ScrollFollowsFocus::RegisterType(r);
  ScrollMarker::RegisterType(r);
}

// Cross-promotion: the promotion item and buttons, the carousel, the group button,
// and the development bar chart.
void RegisterPromotionTypes(engine::TypeRegistry& r) {
  QuorGameItem::RegisterType(r);
  QuorGameButton::RegisterType(r);
  AdsPanel::RegisterType(r);
  JoinQQ::RegisterType(r);
  CurueItem::RegisterType(r);
  CuruePanel::RegisterType(r);
}

// Dialogs, fly tips, loading, the UI tween components and the pointer relay.
void RegisterDialogTypes(engine::TypeRegistry& r) {
  r.RegisterEnum<ELoopStyle>(
      "ELoopStyle",
      {{"Once", ELoopStyle::Once}, {"Loop", ELoopStyle::Loop}, {"PingPong", ELoopStyle::PingPong}});
  UITweener::RegisterType(r);
  TweenPosition::RegisterType(r);
  TweenScale::RegisterType(r);
  TweenColor::RegisterType(r);
  MessageBoxUI::RegisterType(r);
  PrivacyHyperText::RegisterType(r);
  PrivacyUI::RegisterType(r);
  MessageTipUI::RegisterType(r);
  FocusNavigator::RegisterType(r);
  PanelFocus::RegisterType(r);
  LoadingPanel::RegisterType(r);
  UIManager::RegisterType(r);
  EventTriggerListener::RegisterType(r);
  RegisterEffectTypes(r);
  RegisterPromotionTypes(r);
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
  BasePanelUI::RegisterType(r);
  BasePanelV2::RegisterType(r);
  RegisterDialogTypes(r);
}
