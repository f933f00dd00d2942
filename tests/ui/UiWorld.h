#pragma once
// A headless engine with one 1920 x 1080 screen-space canvas, for the panel and touch
// button tests; pointer presses go through the real input and event systems.
#include <glm/glm.hpp>
#include <string>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/TouchPhase.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "game/GameTypes.h"
#include "support/HeadlessProcess.h"

namespace uitest {

constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

class UiWorld {
 public:
  UiWorld() {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::Screen::SetSize(1920, 1080, 96.f);
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // A UI element of `size` pixels centred at `centre` (from the canvas centre).
  engine::GameObject* Add(const std::string& name, engine::Transform* parent = nullptr,
                          glm::vec2 centre = {0.f, 0.f}, glm::vec2 size = {200.f, 200.f}) {
    engine::GameObject* g =
        engine::GameObject::Create(name, parent ? parent : canvas->transform(), true);
    auto* rt = static_cast<engine::RectTransform*>(g->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return g;
  }
  // The same with an image that catches pointer events.
  engine::GameObject* AddTarget(const std::string& name, glm::vec2 centre) {
    engine::GameObject* g = Add(name, nullptr, centre);
    g->AddComponent<engine::Image>();
    return g;
  }

  // Screen pixels (from the bottom-left) of a point given from the canvas centre.
  static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(960.f, 540.f) + fromCentre; }

  void Pointer(engine::TouchPhase phase, glm::vec2 fromCentre) {
    engine.Find<engine::InputSystem>()->InjectPointer(engine::PointerEventData::kMouseLeftId, phase,
                                                      Screen(fromCentre));
  }

  HeadlessProcess process;
  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
};

inline engine::RectTransform* Rect(engine::GameObject* g) {
  return static_cast<engine::RectTransform*>(g->transform());
}

}  // namespace uitest
