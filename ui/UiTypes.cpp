/*
 * Makes the UI classes and two enums known to the TypeRegistry by name. RegisterUiTypes does its
 * work once per program run: it registers EAnchor and the panel bases, then calls
 * RegisterDialogTypes, which in turn calls the helpers for effects and promotion. The details of a
 * class are left to its own RegisterType, so this code only decides which classes are registered
 * and in what order.
 */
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
void RegisterEffectTypes(engine::TypeRegistry& registry) {
  // A new effect class needs its own call in this list; including its header registers nothing.
  ImageFrameAnimation::RegisterType(registry);
  UGuiImageShadow::RegisterType(registry);
  UICanvasScaler::RegisterType(registry);
  BackgroundFitter::RegisterType(registry);
  ShiftWhileActive::RegisterType(registry);
  ScrollFollowsFocus::RegisterType(registry);
  ScrollMarker::RegisterType(registry);
}

// Cross-promotion: the promotion item and buttons, the carousel, the group button,
// and the development bar chart.
void RegisterPromotionTypes(engine::TypeRegistry& registry) {
  // Reached only through RegisterDialogTypes, after the dialog classes are in place.
  QuorGameItem::RegisterType(registry);
  QuorGameButton::RegisterType(registry);
  AdsPanel::RegisterType(registry);
  JoinQQ::RegisterType(registry);
  CurueItem::RegisterType(registry);
  CuruePanel::RegisterType(registry);
}

// Dialogs, fly tips, loading, the UI tween components and the pointer relay.
void RegisterDialogTypes(engine::TypeRegistry& registry) {
  // Registered ahead of UITweener, which has a loopStyle field of this enum.
  registry.RegisterEnum<ELoopStyle>(
      "ELoopStyle",
      {{"Once", ELoopStyle::Once}, {"Loop", ELoopStyle::Loop}, {"PingPong", ELoopStyle::PingPong}});
  // The tween base comes before the three components built on it.
  UITweener::RegisterType(registry);
  TweenPosition::RegisterType(registry);
  TweenScale::RegisterType(registry);
  TweenColor::RegisterType(registry);
  MessageBoxUI::RegisterType(registry);
  PrivacyHyperText::RegisterType(registry);
  PrivacyUI::RegisterType(registry);
  MessageTipUI::RegisterType(registry);
  FocusNavigator::RegisterType(registry);
  PanelFocus::RegisterType(registry);
  LoadingPanel::RegisterType(registry);
  // The ui classes its reference fields point to, such as MessageBoxUI, MessageTipUI and
  // LoadingPanel, are registered by now.
  UIManager::RegisterType(registry);
  EventTriggerListener::RegisterType(registry);
  RegisterEffectTypes(registry);
  RegisterPromotionTypes(registry);
}

}  // namespace

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made while registering also returns at once.
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  // Each name is paired with its value by hand, so a new anchor must be added here to be found by
  // name.
  registry.RegisterEnum<EAnchor>("EAnchor", {{"Top", EAnchor::Top},
                                             {"TopLeft", EAnchor::TopLeft},
                                             {"TopRight", EAnchor::TopRight},
                                             {"Center", EAnchor::Center},
                                             {"CenterLeft", EAnchor::CenterLeft},
                                             {"CenterRight", EAnchor::CenterRight},
                                             {"Bottom", EAnchor::Bottom},
                                             {"BottomLeft", EAnchor::BottomLeft},
                                             {"BottomRight", EAnchor::BottomRight}});
  BasePanelUI::RegisterType(registry);
  BasePanelV2::RegisterType(registry);
  RegisterDialogTypes(registry);
}
