#pragma once
// Reads template and scene files (JSON, comments allowed) into prototype object
// trees. Loading runs in phases: parse, build objects and components (nested
// templates copied in, overrides applied), set fields, then resolve references and
// hook wiring. Any error refuses the whole file; every error names the file, the
// object path and the field. The format is described in docs/engine.md.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

struct TemplateLoadResult {
  std::unique_ptr<GameObject> root;  // null when refused
  std::vector<std::string> errors;
  bool ok() const { return root != nullptr; }
};

class TemplateLoader {
 public:
  // Loads "Level/L_Guide" from assets/Level/L_Guide.json.
  static TemplateLoadResult LoadFile(const std::string& resourcePath);
  // Loads from text; `sourceName` names the file in errors.
  static TemplateLoadResult LoadText(const std::string& text, const std::string& sourceName);
  // A scene file: {"name": ..., "objects": [ ... ]}. The roots come back as children
  // of a holder object named after the scene; references ("#Canvas/PlayPanel") are
  // paths from the scene's roots.
  static TemplateLoadResult LoadSceneFile(const std::string& resourcePath);
  static TemplateLoadResult LoadSceneText(const std::string& text, const std::string& sourceName);

  // The same in slices, for loads spread over frames: BeginScene reads and checks
  // the file, each ContinueScene builds one root object (false once all are built),
  // FinishScene resolves the references and gives the result as LoadSceneFile would.
  // Null from BeginScene means the file was refused; `failed` holds why.
  struct SceneBuild;
  static std::shared_ptr<SceneBuild> BeginScene(const std::string& resourcePath,
                                                TemplateLoadResult& failed);
  static bool ContinueScene(SceneBuild& build);
  static TemplateLoadResult FinishScene(SceneBuild& build);

  // Turns a layer name of the data files into a layer number (-1: unknown). Set by
  // the game from its project settings.
  static void SetLayerResolver(std::function<int(const std::string&)> resolver);
};

}  // namespace engine
