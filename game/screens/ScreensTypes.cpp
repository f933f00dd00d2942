#include "game/screens/ScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/ComfortPanel.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PlayButtonComfort.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/ResultPanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/TipPanel.h"
#include "game/screens/TransferPanel.h"
#include "game/screens/UIAnimation.h"

namespace {

void RegisterTouchButtons(engine::TypeRegistry& r) {
  ButtonPress::RegisterType(r);
  ButtonDown::RegisterType(r);
}

void RegisterPlayPanel(engine::TypeRegistry& r) {
  PlayPanel::RegisterType(r);
  PlayButtonComfort::RegisterType(r);
}

// The start screen with its menu character, the level select, pause and info.
void RegisterMenuScreens(engine::TypeRegistry& r) {
  UIAnimation::RegisterType(r);
  StartPanel::RegisterType(r);
  LevelItem::RegisterType(r);
  LevelPanel::RegisterType(r);
  PausePanel::RegisterType(r);
  InfoPanel::RegisterType(r);
  ComfortPanel::RegisterType(r);
  TransferPanel::RegisterType(r);
}

void RegisterResultPanel(engine::TypeRegistry& r) { ResultPanel::RegisterType(r); }

void RegisterTipPanel(engine::TypeRegistry& r) { TipPanel::RegisterType(r); }

}  // namespace

void RegisterScreensTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EUIAnimationState>("EUIAnimationState", {{"Idle", EUIAnimationState::Idle},
                                                          {"Move", EUIAnimationState::Move},
                                                          {"Down", EUIAnimationState::Down},
                                                          {"Jump", EUIAnimationState::Jump}});
  RegisterTouchButtons(r);
  RegisterPlayPanel(r);
  RegisterResultPanel(r);
  RegisterTipPanel(r);
  RegisterMenuScreens(r);
}
