#pragma once
// A headless game scene for character and scripting tests: the standard subsystems
// stepped at 1/30 s, a GameCtrl made directly (state Game after the first frame), a
// ground box on the "Ground" layer and the player unit with its box collider and probes.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"
#include "game/character/CharacterTypes.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/scripting/ScriptingTypes.h"
#include "support/HeadlessProcess.h"
#include "support/LogRecorder.h"

namespace gametest {

constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;
constexpr int kGroundLayer = 8;

using LogLines = testsupport::LogRecorder;

using ProcessState = HeadlessProcess;

class GameWorld {
 public:
  GameWorld() {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine::Physics2D::SetLayerName(kGroundLayer, "Ground");
    ctrl = engine::GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
    Frames(1);  // the controller starts (state Menu)
    ctrl->SetGameState(EGameState::Game);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // A static box on the ground layer; `top` is the y of its upper face.
  engine::GameObject* MakeGround(float left, float right, float top,
                                 const std::string& name = "Ground") {
    engine::GameObject* ground = engine::GameObject::Create(name);
    ground->set_layer(kGroundLayer);
    ground->transform()->SetPosition({(left + right) * 0.5f, top - 1.f, 0.f});
    ground->AddComponent<engine::BoxCollider2D>()->set_size({right - left, 2.f});
    return ground;
  }

  // The player unit "Unit": a 1 x 1 box standing on `feetY`, rotation frozen, with probes.
  UnitMovement* MakeUnit(glm::vec2 at = {0.f, 0.f}, bool probes = true) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    unit->transform()->SetPosition({at.x, at.y + 0.5f, 0.f});
    auto* rig = unit->AddComponent<engine::Rigidbody2D>();
    rig->set_freezeRotation(true);
    rig->set_gravityScale(12.f);
    auto* box = unit->AddComponent<engine::BoxCollider2D>();
    box->set_size({1.f, 1.f});
    box->set_friction(0.f);  // a character slides: its speed is set every step
    auto* movement = unit->AddComponent<UnitMovement>();
    movement->groundLayers = 1 << kGroundLayer;
    if (probes) {
      movement->groundCheckLeft =
          engine::GameObject::Create("GroundCheckLeft", unit->transform())->transform();
      movement->groundCheckRight =
          engine::GameObject::Create("GroundCheckRight", unit->transform())->transform();
    }
    ctrl->curUnit = movement;
    return movement;
  }

  // Frames until the unit stands (at most 2 s); the count of frames used.
  int Settle(UnitMovement* unit) {
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      if (unit->IsGrounded() && std::abs(unit->SpeedY()) < 0.01f) return i + 1;
    }
    return -1;
  }

  ProcessState process;
  engine::Engine engine;
  GameCtrl* ctrl = nullptr;
};

}  // namespace gametest
