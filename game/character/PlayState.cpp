/*
 * Searches the scenes anew on each call instead of caching the result.
 */
#include "game/character/PlayState.h"

#include "engine/object/SceneManager.h"

PlayState* PlayState::Current() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<PlayState>(true);
}
