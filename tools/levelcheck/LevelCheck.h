#pragma once
// Checks level templates as the game would load them: the loader's own errors, then
// the level rules — a GameLevel on the root with posTsf and posTarget set, at least
// one hook call to EventResult (Result, Win or Lose) unless the file says why not
// with a comment "levelcheck: no-result <reason>", every collider on layers 0-15, no
// trigger wired to nothing (its hooks call nothing, and no hook or reference of the
// level names it or its object), drag limits in order (DragObject edgeLeftX <=
// edgeRightX, DragObjectY edgeBottomY <= edgeTopY), and the goal (posTarget) inside
// the view at 16:9, 4:3 and 19.5:9 unless a comment "levelcheck: goal-off-view
// <reason>" says why not, and no sprite shown at load over the play screen's "Level N"
// caption at those aspects unless a comment "levelcheck: caption-covered <reason>"
// says why.
// Needs the game's types registered, a running Engine and the project's layer names
// applied (see main.cpp). Every problem is one line "<file>: <object path>: <what>".
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class LevelCheck {
 public:
  // A level by resource path ("Level/L_Guide").
  void CheckLevelResource(const std::string& resourcePath);
  // A level file anywhere on disk (nested templates still come from assets/).
  void CheckLevelFile(const std::filesystem::path& file);
  // A piece (any template that is not a level): the loader's errors and the layers.
  void CheckPieceResource(const std::string& resourcePath);

  const std::vector<std::string>& errors() const { return errors_; }
  int checkedCount() const { return checked_; }

 private:
  void CheckText(const std::string& text, const std::string& source, bool isLevel);
  void CheckLevelRules(const engine::GameObject& root, const std::string& text,
                       const std::string& source);
  void CheckColliderLayers(const engine::GameObject& obj, const std::string& path,
                           const std::string& source);
  void CheckTriggersWired(const engine::GameObject& root, const std::string& source);
  void CheckDragLimits(const engine::GameObject& root, const std::string& source);
  void CheckGoalInView(const engine::GameObject& root, const std::string& text,
                       const std::string& source);
  void CheckCaptionClear(const engine::GameObject& root, const std::string& text,
                         const std::string& source);
  // True when the file, or a template it nests (recursively), wires a result call.
  bool WiresResult(const nlohmann::json& j, int depth) const;
  bool WiresResultInTemplate(const std::string& resourcePath, int depth) const;
  void Fail(const std::string& source, const std::string& where, const std::string& what);

  std::vector<std::string> errors_;
  int checked_ = 0;
};
