#pragma once
// A headless game scene for the puzzle and prop tests: GameWorld (standard
// subsystems at 1/30 s, a GameCtrl in the Game state) plus the puzzle types, a main
// camera at (0, 0, -10) with orthographic size 5 on the 1920 x 1080 screen (108
// pixels per world unit, the origin at the screen centre), a mouse driven through
// input injection and a recorder of the sound effects started.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/character/NpcTypes.h"
#include "game/puzzles/PuzzleTypes.h"
#include "tests/game/character/GameWorld.h"

namespace puzzletest {

constexpr float kPixelsPerUnit = 108.f;
const glm::vec2 kScreenCentre{960.f, 540.f};

// Screen pixels of a world point in the z = 0 plane.
inline glm::vec2 ScreenOf(glm::vec2 world) { return kScreenCentre + world * kPixelsPerUnit; }

class PuzzleWorld : public gametest::GameWorld {
 public:
  PuzzleWorld() {
    RegisterNpcTypes();
    RegisterPuzzleTypes();
    engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
    camObject->set_tag("MainCamera");
    camObject->transform()->SetPosition({0.f, 0.f, -10.f});
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.f;
    soundId = engine::AudioSystem::Current()->AddClipStartedListener(
        [this](const engine::ClipStartedEvent& e) { sounds.push_back(e.clipPath); });
  }
  ~PuzzleWorld() {
    if (auto* audio = engine::AudioSystem::Current()) audio->RemoveClipStartedListener(soundId);
  }

  engine::InputSystem& input() { return *engine::InputSystem::Find(); }
  // Each applies at the next frame, which it runs.
  void Press(glm::vec2 pixels) {
    input().InjectMouseButton(engine::PointerButton::Left, true, pixels);
    Frames(1);
  }
  void MoveTo(glm::vec2 pixels) {
    input().InjectMouseMove(pixels);
    Frames(1);
  }
  void Release(glm::vec2 pixels) {
    input().InjectMouseButton(engine::PointerButton::Left, false, pixels);
    Frames(1);
  }
  int CountSound(const std::string& clipPath) const {
    int n = 0;
    for (auto& s : sounds) n += s == clipPath;
    return n;
  }

  engine::Camera* camera = nullptr;
  std::vector<std::string> sounds;
  int soundId = 0;
};

}  // namespace puzzletest
