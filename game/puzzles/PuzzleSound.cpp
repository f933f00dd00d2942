/*
 * Checks for a scene, then for a manager, so callers need no checks.
 */
#include "game/puzzles/PuzzleSound.h"

#include "core/SoundManager.h"
#include "engine/object/SceneManager.h"

void PuzzleSound::Play(SoundType type) {
  if (!engine::SceneManager::HasCurrent()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(type, false, 1.f);
}
