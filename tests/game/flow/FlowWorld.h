#pragma once
// A headless game scene for the flow tests, built in code: a GameCtrl wired to a
// camera holder, the player unit (with its visual child) and the screens it switches,
// over a scratch assets folder holding a few level templates under catalogue names:
//   L_Guide (level 1)  start point (2, 3), goal (5, 3)
//   L_Paper (level 2)  camera roll 180, a "Platform" object
//   L_Clock (level 3)  plain
//   L_First (level 4)  missing
//   L_Run   (level 5)  no GameLevel on its root
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"
#include "game/GameTypes.h"
#include "game/character/GameCamera.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PlayPanel.h"
#include "game/screens/ResultPanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/TipPanel.h"
#include "support/HeadlessProcess.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"

namespace flowtest {

constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

using LogLines = testsupport::LogRecorder;

using ProcessState = HeadlessProcess;

// The scratch assets folder with the level templates above; removed at the end.
class LevelAssets {
 public:
  LevelAssets() {
    std::filesystem::create_directories(root / "Level");
    Write("L_Guide", R"({ "name": "L_Guide",
      "components": [ { "type": "GameLevel", "posTsf": "#Start", "posTarget": "#Goal" } ],
      "children": [ { "name": "Start", "position": [2, 3, 0] }, { "name": "Goal", "position": [5, 3, 0] } ] })");
    Write("L_Paper", R"({ "name": "L_Paper",
      "components": [ { "type": "GameLevel", "cameraRotZ": 180 } ],
      "children": [ { "name": "Platform", "position": [1, 1, 0] } ] })");
    Write("L_Clock", R"({ "name": "L_Clock", "components": [ { "type": "GameLevel" } ] })");
    Write("L_Run", R"({ "name": "L_Run", "children": [ { "name": "Thing" } ] })");
  }
  LevelAssets(const LevelAssets&) = delete;
  LevelAssets& operator=(const LevelAssets&) = delete;

  void Write(const std::string& name, const std::string& json) const {
    std::ofstream(root / "Level" / (name + ".json")) << json;
  }

  testsupport::ScratchDir scratch{"tp-flow"};
  std::filesystem::path root = scratch.path();
};

class FlowWorld {
 public:
  FlowWorld() : process(assets.root) {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    MakeCamera();
    MakeUnit();
    engine::GameObject* holder = engine::GameObject::Create("GameCtrl");
    ctrl = holder->AddComponent<GameCtrl>();
    ctrl->curUnit = unit;
    ctrl->curUnitAnimation = visual;
    ctrl->startPanel = MakePanel<StartPanel>("StartPanel");
    ctrl->levelPanel = MakePanel<LevelPanel>("LevelPanel");
    ctrl->playPanel = MakePanel<PlayPanel>("PlayPanel");
    ctrl->resultPanel = MakePanel<ResultPanel>("ResultPanel");
    ctrl->tipPanel = MakePanel<TipPanel>("TipPanel");
    Frames(1);  // the controller and the screens start
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // The level with that id, with the play screen as callback.
  void Load(int id) { ctrl->LoadLevelAndPlay(id); }

  float CameraRollDegrees() const { return camera->transform()->eulerAngles().z; }

  LevelAssets assets;
  ProcessState process;
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  UnitMovement* unit = nullptr;
  UnitAnimation* visual = nullptr;
  GameCtrl* ctrl = nullptr;

 private:
  void MakeCamera() {
    engine::GameObject* g = engine::GameObject::Create("Main Camera");
    g->set_tag("MainCamera");
    g->transform()->SetPosition({0.f, 0.f, -10.f});
    camera = g->AddComponent<engine::Camera>();
    g->AddComponent<GameCamera>()->curCamera = camera;
  }

  void MakeUnit() {
    engine::GameObject* g = engine::GameObject::Create("Unit");
    g->AddComponent<engine::Rigidbody2D>()->set_fixedRotation(true);
    g->AddComponent<engine::BoxCollider2D>()->set_size({0.8f, 1.1f});
    auto* circle = g->AddComponent<engine::CircleCollider2D>();
    unit = g->AddComponent<UnitMovement>();
    unit->circleCollider2D = circle;
    visual = engine::GameObject::Create("Visual", g->transform())->AddComponent<UnitAnimation>();
  }

  template <typename Panel>
  Panel* MakePanel(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Create(name, nullptr, true);
    engine::GameObject* root = engine::GameObject::Create("Root", g->transform(), true);
    auto* panel = g->AddComponent<Panel>();
    panel->rootRect = static_cast<engine::RectTransform*>(root->transform());
    return panel;
  }
};

}  // namespace flowtest
