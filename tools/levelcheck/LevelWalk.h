#pragma once
// Proves that a level keeps the player unit in play: it runs the game headless (the
// trickpath binary) on the level, walks the unit left and right, walking and jumping,
// for a few seconds each, and after each walk expects the unit inside the view or the
// attempt decided ("expect unit inside", docs/driver.md). Every problem is one line
// "<level>: walk: <what>".
#include <filesystem>
#include <string>
#include <vector>

class LevelWalk {
 public:
  explicit LevelWalk(std::filesystem::path gameBinary) : game_(std::move(gameBinary)) {}

  // A level by template name under Level/ ("L_Guide").
  void Walk(const std::string& levelName);

  // The driver script that walks one level.
  static std::string ScriptFor(const std::string& levelName);

  const std::vector<std::string>& errors() const { return errors_; }
  int walkedCount() const { return walked_; }

 private:
  std::filesystem::path game_;
  std::vector<std::string> errors_;
  int walked_ = 0;
};
