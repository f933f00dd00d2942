/*
 * Keeps four cycling values, shows each as a pair of sprite colours and opens the door when they
 * match the target. Start sets and paints the opening values; after that each press runs through
 * AddNumber, which steps one value, repaints that position and judges all four. Once result is
 * set, the values stay frozen.
 */
#include "game/puzzles/L4Button.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Random.h"
#include "game/puzzles/LockDoor.h"
#include "game/puzzles/PuzzleSound.h"

namespace {
// A list that is too short or has an empty entry is skipped, so a position may lack a sprite. Only
// the upper bound is tested here; ShowNumber has already turned away negative indices through
// NumberAt.
void Paint(const std::vector<engine::Ref<engine::SpriteRenderer>>& list, int index,
           const engine::Color& color) {
  if (index < static_cast<int>(list.size()) && list[index]) list[index]->color = color;
}
}  // namespace

void L4Button::Start() {
  auto& random = engine::Random::Global();
  // Range excludes its upper bound, so this gives 2 or 3. Start overwrites whatever num1..num4
  // held before.
  num1 = random.Range(2, 4);
  num2 = 1;
  num3 = 3;
  num4 = random.Range(1, 3);
  for (int i = 0; i < 4; ++i) ShowNumber(i);
}

std::int32_t* L4Button::NumberAt(int index) {
  switch (index) {
    case 0:
      return &num1;
    case 1:
      return &num2;
    case 2:
      return &num3;
    case 3:
      return &num4;
    default:
      return nullptr;
  }
}

void L4Button::AddNumber(int index) {
  PuzzleSound::Play(SoundType::TriggerButton);
  // Checked after the sound, so buttons still click once the lock is open.
  if (result) return;
  std::int32_t* value = NumberAt(index);
  if (!value) {
    engine::Log::Error("{}: L4Button.AddNumber index {} is outside 0..3", gameObject()->Path(),
                       index);
    return;
  }
  *value = GetNumber(*value);
  ShowNumber(index);
  Judge();
}

void L4Button::ShowNumber(int index) {
  const std::int32_t* value = NumberAt(index);
  if (!value) return;
  // Stepping 1, 2, 3, 4 changes one sprite at a time: small goes off at 2, big off at 3, small on
  // at 4, big on again at 1.
  const bool bigActive = *value == 1 || *value == 2;
  const bool smallActive = *value == 1 || *value == 4;
  Paint(bigSRList, index, bigActive ? activeColor : normalColor);
  Paint(smaSRList, index, smallActive ? activeColor : normalColor);
}

void L4Button::Judge() {
  if (num1 == targetNum1 && num2 == targetNum2 && num3 == targetNum3 && num4 == targetNum4) {
    LockDoor::Open(doorObject, targetObject, LockDoor::Order::DoorFirst);
    // Latches the lock: AddNumber returns early from now on, so Open is not called again from
    // here.
    result = true;
  }
}

void L4Button::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<L4Button, engine::Behaviour>("L4Button")
      .Field("normalColor", &L4Button::normalColor)
      .Field("activeColor", &L4Button::activeColor)
      .Field("bigSRList", &L4Button::bigSRList)
      .Field("smaSRList", &L4Button::smaSRList)
      .Field("num1", &L4Button::num1)
      .Field("num2", &L4Button::num2)
      .Field("num3", &L4Button::num3)
      .Field("num4", &L4Button::num4)
      .Field("targetNum1", &L4Button::targetNum1)
      .Field("targetNum2", &L4Button::targetNum2)
      .Field("targetNum3", &L4Button::targetNum3)
      .Field("targetNum4", &L4Button::targetNum4)
      .Field("result", &L4Button::result)
      .Field("doorObject", &L4Button::doorObject)
      .Field("targetObject", &L4Button::targetObject)
      .Method("AddNumber", &L4Button::AddNumber);
}
