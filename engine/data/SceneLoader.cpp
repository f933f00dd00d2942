#include "engine/data/SceneLoader.h"

#include "engine/data/TemplateLoader.h"
#include "engine/object/SceneManager.h"

namespace engine {

bool SceneLoader::Build(const std::string& sceneName, Scene& into) {
  TemplateLoadResult r = TemplateLoader::LoadSceneFile("Scenes/" + sceneName);
  if (!r.ok()) return false;
  std::vector<std::unique_ptr<GameObject>> roots;
  while (r.root->childCount() > 0) roots.push_back(r.root->ReleaseChild(0));
  into.manager()->InstallRoots(into, std::move(roots));
  return true;
}

}  // namespace engine
