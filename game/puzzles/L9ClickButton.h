#pragma once
// Lights grid: nine buttons (press triggers, row by row, index = row * 3 + column) and
// nine lights. A press plays TriggerButton and toggles its light and the row and
// column neighbours (no wrap to the next row). A light that is on is red, one that is
// off normalColor. Opens once when every light is on.
//
// At Start it listens to each button's m_voidEvent and shows every light in its colour
// (all off: normalColor), so no light looks lit before the first press; the listeners
// are removed again when the lock is destroyed.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class L9ClickButton : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kColumns = 3;
  static constexpr int kLastIndex = 8;
  static constexpr engine::Color kOnColor{1.f, 0.f, 0.f, 1.f};

  engine::Color normalColor = engine::Color::White();
  std::vector<engine::Ref<TriggerBase>> btnList;
  std::vector<engine::Ref<engine::SpriteRenderer>> imageList;
  std::vector<bool> stateList;
  bool result = false;
  engine::Ref<engine::GameObject> doorObject;
  engine::Ref<engine::GameObject> targetObject;

  void Start() override;
  void OnDestroy() override;

  // Unless opened: toggles index and its neighbours, then updates the lights.
  void BtnClick(int index);
  void UpdateLights();

 private:
  void Toggle(int index);
  // Colours every light by its state; true when all of them are on.
  bool ShowLights();
  std::vector<std::pair<engine::Ref<TriggerBase>, int>> listeners_;
};
