#pragma once
// Builds a scene from "Scenes/<name>.json" into a scene object; the roots wake up
// together once all exist.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

namespace engine {

class SceneLoader {
 public:
  static bool Build(const std::string& sceneName, Scene& into);
  // Reads the file into detached roots that have not woken (for background loads).
  static bool Read(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots);
  // The same in slices for SceneManager::SetSceneReadJobs: the file, then one root
  // object per call, then the references.
  static SceneManager::SceneReadJob ReadJob(const std::string& sceneName);
};

}  // namespace engine
