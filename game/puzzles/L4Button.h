#pragma once
// Colour-pair lock: four positions, each cycling 1 -> 2 -> 3 -> 4 -> 1 on a press of
// its button (hooks wired to AddNumber(index), index 0..3) and shown by a big and a
// small sprite: 1 = (active, active), 2 = (active, normal), 3 = (normal, normal),
// 4 = (normal, active) colours. Opens once when the four values equal targetNum1..4.
// The start, drawn at Start, is (2 or 3, 1, 3, 1 or 2), never the default code.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class L4Button : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Color normalColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();
  std::vector<engine::Ref<engine::SpriteRenderer>> bigSRList;  // the big sprite of each position
  std::vector<engine::Ref<engine::SpriteRenderer>> smaSRList;  // the small one
  std::int32_t num1 = 1;
  std::int32_t num2 = 1;
  std::int32_t num3 = 1;
  std::int32_t num4 = 1;
  std::int32_t targetNum1 = 1;
  std::int32_t targetNum2 = 3;
  std::int32_t targetNum3 = 2;
  std::int32_t targetNum4 = 4;
  bool result = false;
  engine::Ref<engine::GameObject> doorObject;
  engine::Ref<engine::GameObject> targetObject;

  void Start() override;

  // Plays TriggerButton; unless opened, advances position index (0..3) and judges.
  void AddNumber(int index);
  // The value after n: 1 for 4, else n + 1.
  static std::int32_t GetNumber(std::int32_t n) { return n == 4 ? 1 : n + 1; }

  // Value of position index, or null outside 0..3.
  std::int32_t* NumberAt(int index);
  void ShowNumber(int index);

 private:
  void Judge();
};
