/*
 * Searches the loaded scenes anew on each call, keeping no pointer.
 */
#include "studio/Bootstrap.h"

#include "engine/object/SceneManager.h"

Bootstrap* Bootstrap::Current() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<Bootstrap>(true);
}
