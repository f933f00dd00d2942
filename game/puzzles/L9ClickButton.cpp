/*
 * Links each button to a cell of on/off states and the lights to those states. Start builds the
 * states and listeners, a press flips a cell with its neighbours, and UpdateLights repaints and
 * opens the door when all are on. Buttons, states and lights share one index, so their lists must
 * be in the same order.
 */
#include "game/puzzles/L9ClickButton.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/LockDoor.h"
#include "game/puzzles/PuzzleSound.h"

void L9ClickButton::Start() {
  engine::Ref<L9ClickButton> self(this);
  for (std::size_t i = 0; i < btnList.size(); ++i) {
    // Added before the empty-button check, so that a missing button still takes up its index and
    // later cells stay aligned.
    stateList.push_back(false);
    TriggerBase* button = btnList[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    int id = button->m_voidEvent.AddListener([self, index] {
      PuzzleSound::Play(SoundType::TriggerButton);
      // The reference is tested because the event belongs to the button, not to this lock.
      if (self) self->BtnClick(index);
    });
    listeners_.emplace_back(btnList[i], id);
  }
  ShowLights();
}

void L9ClickButton::OnDestroy() {
  // Each id is valid only for the button that issued it, hence the pairs; a button that is already
  // gone is skipped.
  for (auto& [button, id] : listeners_) {
    if (button) button->m_voidEvent.RemoveListener(id);
  }
  listeners_.clear();
}

void L9ClickButton::Toggle(int index) {
  if (index >= 0 && index < static_cast<int>(stateList.size()))
    stateList[index] = !stateList[index];
}

void L9ClickButton::BtnClick(int index) {
  if (result) return;
  const int row = index / kColumns;
  Toggle(index);
  // The row test alone would let index 0 through, as -1 / 3 is 0 in C++; hence the check against
  // zero. Pressing 2 flips 2, 1 and 5, but not 3, which lies in row 1.
  if (index - 1 >= 0 && (index - 1) / kColumns == row) Toggle(index - 1);
  if (index + 1 <= kLastIndex && (index + 1) / kColumns == row) Toggle(index + 1);
  if (index - kColumns >= 0) Toggle(index - kColumns);
  if (index + kColumns <= kLastIndex) Toggle(index + kColumns);
  UpdateLights();
}

bool L9ClickButton::ShowLights() {
  bool allOn = true;
  for (std::size_t i = 0; i < imageList.size(); ++i) {
    // A light with no matching state counts as off and keeps the lock shut; an empty light
    // reference is not coloured but its state still counts.
    const bool on = i < stateList.size() && stateList[i];
    if (imageList[i]) imageList[i]->color = on ? kOnColor : normalColor;
    allOn = allOn && on;
  }
  return allOn;
}

void L9ClickButton::UpdateLights() {
  if (ShowLights()) {
    LockDoor::Open(doorObject, targetObject, LockDoor::Order::TargetFirst);
    result = true;
  }
}

void L9ClickButton::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<L9ClickButton, engine::Behaviour>("L9ClickButton")
      .Field("normalColor", &L9ClickButton::normalColor)
      .Field("btnList", &L9ClickButton::btnList)
      .Field("imageList", &L9ClickButton::imageList)
      .Field("result", &L9ClickButton::result)
      .Field("doorObject", &L9ClickButton::doorObject)
      .Field("targetObject", &L9ClickButton::targetObject)
      .Method("BtnClick", &L9ClickButton::BtnClick)
      .Method("UpdateLights", &L9ClickButton::UpdateLights);
}
