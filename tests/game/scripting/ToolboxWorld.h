#pragma once
// The headless game scene of the character tests (GameWorld: standard subsystems at
// 1/30 s, a GameCtrl in state Game, ground on layer "Ground") with every game type
// registered, plus helpers for the toolbox tests: a hook recorder and a play and
// pause screen whose controls the screen triggers listen to.
#include <string>
#include <vector>

#include "engine/hooks/BoolEvent.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "game/GameTypes.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/PausePanel.h"
#include "game/screens/PlayPanel.h"
#include "tests/game/character/GameWorld.h"

namespace toolboxtest {

// Counts the firings of hooks and the game time of the last one.
class HookCounter {
 public:
  void Listen(engine::VoidEvent& hook) {
    hook.AddListener([this] { Record(); });
  }
  void Record() {
    ++count;
    lastTime = engine::Time::time();
  }
  int count = 0;
  double lastTime = -1.0;
};

class ToolboxWorld : public gametest::GameWorld {
 public:
  ToolboxWorld() { RegisterGameTypes(); }

  // A play screen (left, right, jump, pause controls) and a pause screen, wired into
  // the controller.
  void MakeScreens() {
    engine::GameObject* play = engine::GameObject::Create("PlayPanel");
    playPanel = play->AddComponent<PlayPanel>();
    playPanel->leftButton = engine::GameObject::Create("Left", play->transform());
    playPanel->rightButton = engine::GameObject::Create("Right", play->transform());
    playPanel->jumpButton = engine::GameObject::Create("Jump", play->transform());
    playPanel->leftButtonPress = playPanel->leftButton->AddComponent<ButtonPress>();
    playPanel->rightButtonPress = playPanel->rightButton->AddComponent<ButtonPress>();
    playPanel->jumpButtonDown = playPanel->jumpButton->AddComponent<ButtonDown>();
    playPanel->buttonPause =
        engine::GameObject::Create("Pause", play->transform())->AddComponent<engine::Button>();
    pausePanel = engine::GameObject::Create("PausePanel")->AddComponent<PausePanel>();
    ctrl->playPanel = playPanel;
    ctrl->pausePanel = pausePanel;
  }

  PlayPanel* playPanel = nullptr;
  PausePanel* pausePanel = nullptr;
};

}  // namespace toolboxtest
