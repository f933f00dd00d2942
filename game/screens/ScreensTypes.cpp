/*
 * Enters the screen components, and the enum one of them uses, into the engine's type registry,
 * once per process. RegisterScreensTypes is the way in: it passes the registry to small helpers
 * that group the RegisterType calls by screen. Each component describes its own fields and methods
 * in its RegisterType, so a new screen needs a call added here as well as that function.
 */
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

void RegisterTouchButtons(engine::TypeRegistry& registry) {
  ButtonPress::RegisterType(registry);
  ButtonDown::RegisterType(registry);
}

void RegisterPlayPanel(engine::TypeRegistry& registry) {
  PlayPanel::RegisterType(registry);
  PlayButtonComfort::RegisterType(registry);
}

// The start screen with its menu character, the level select, pause and info.
void RegisterMenuScreens(engine::TypeRegistry& registry) {
  UIAnimation::RegisterType(registry);
  StartPanel::RegisterType(registry);
  LevelItem::RegisterType(registry);
  LevelPanel::RegisterType(registry);
  PausePanel::RegisterType(registry);
  InfoPanel::RegisterType(registry);
  ComfortPanel::RegisterType(registry);
  TransferPanel::RegisterType(registry);
}

void RegisterResultPanel(engine::TypeRegistry& registry) { ResultPanel::RegisterType(registry); }

void RegisterTipPanel(engine::TypeRegistry& registry) { TipPanel::RegisterType(registry); }

}  // namespace

void RegisterScreensTypes() {
  // The flag is set before the work starts, so a repeated or nested call returns at once. It is a
  // plain bool without a lock, so calls belong on one thread.
  static bool done = false;
  if (done) return;
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  // Goes in before RegisterMenuScreens, which registers UIAnimation with a field of this enum
  // type.
  registry.RegisterEnum<EUIAnimationState>("EUIAnimationState",
                                           {{"Idle", EUIAnimationState::Idle},
                                            {"Move", EUIAnimationState::Move},
                                            {"Down", EUIAnimationState::Down},
                                            {"Jump", EUIAnimationState::Jump}});
  RegisterTouchButtons(registry);
  RegisterPlayPanel(registry);
  RegisterResultPanel(registry);
  RegisterTipPanel(registry);
  RegisterMenuScreens(registry);
}
