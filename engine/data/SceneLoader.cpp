/*
 * Moves the root objects of a loaded scene out of the loader's holder into the caller's list, in
 * file order. Read does it in one call, ReadJob spreads it over several, and Build passes the
 * roots to the scene's manager. A failed load adds no roots.
 */
#include "engine/data/SceneLoader.h"

#include "engine/data/TemplateLoader.h"
#include "engine/object/SceneManager.h"

namespace engine {

bool SceneLoader::Read(const std::string& sceneName,
                       std::vector<std::unique_ptr<GameObject>>& roots) {
  TemplateLoadResult result = TemplateLoader::LoadSceneFile("Scenes/" + sceneName);
  if (!result.ok()) return false;
  while (result.root->childCount() > 0) roots.push_back(result.root->ReleaseChild(0));
  return true;
}

SceneManager::SceneReadJob SceneLoader::ReadJob(const std::string& sceneName) {
  std::shared_ptr<TemplateLoader::SceneBuild> build;
  bool begun = false;
  // The captures keep the progress between calls. True means finished, with `failed` telling how
  // it ended. A scene of three objects takes four calls: one to begin, then one per object, the
  // last of which also finishes.
  return [build, begun, sceneName](std::vector<std::unique_ptr<GameObject>>& roots,
                                   bool& failed) mutable {
    if (!begun) {
      begun = true;
      TemplateLoadResult refused;
      build = TemplateLoader::BeginScene("Scenes/" + sceneName, refused);
      failed = !build;
      return failed;
    }
    if (TemplateLoader::ContinueScene(*build)) return false;
    TemplateLoadResult result = TemplateLoader::FinishScene(*build);
    // Frees the document and the session. The job must not be called again after it has returned
    // true, as there is no build left to continue.
    build.reset();
    failed = !result.ok();
    if (result.ok()) {
      while (result.root->childCount() > 0) roots.push_back(result.root->ReleaseChild(0));
    }
    return true;
  };
}

bool SceneLoader::Build(const std::string& sceneName, Scene& into) {
  std::vector<std::unique_ptr<GameObject>> roots;
  if (!Read(sceneName, roots)) return false;
  into.manager()->InstallRoots(into, std::move(roots));
  return true;
}

}  // namespace engine
