#pragma once
// Builds a scene from "Scenes/<name>.json" into a scene object; the roots wake up
// together once all exist.
#include <string>

#include "engine/object/Scene.h"

namespace engine {

class SceneLoader {
 public:
  static bool Build(const std::string& sceneName, Scene& into);
};

}  // namespace engine
