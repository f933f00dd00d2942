/*
 * Switches the two objects in the order the caller picks, passing over an empty reference, and
 * plays the effect last in both orders, even with both empty.
 */
#include "game/puzzles/LockDoor.h"

#include "game/puzzles/PuzzleSound.h"

void LockDoor::Open(const engine::Ref<engine::GameObject>& doorObject,
                    const engine::Ref<engine::GameObject>& targetObject, Order order) {
  auto closeDoor = [&] {
    if (doorObject) doorObject->SetActive(false);
  };
  auto showTarget = [&] {
    if (targetObject) targetObject->SetActive(true);
  };
  if (order == Order::DoorFirst) {
    closeDoor();
    showTarget();
  } else {
    showTarget();
    closeDoor();
  }
  PuzzleSound::Play(SoundType::OpenDoor);
}
