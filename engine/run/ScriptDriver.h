#pragma once
// The scripted-input driver: runs a script against a running engine at a fixed
// 1/30 s per frame and prints one JSON object per line (docs/driver.md). Commands
// are registered by name, so game layers add theirs ("level", "expect state")
// beside the engine's. A command that fails calls Fail(); the run then ends with an
// "error" line and exit status 1.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/run/ScriptLine.h"

namespace engine {

class ScriptDriver {
 public:
  static constexpr float kFrameSeconds = 1.f / 30.f;
  // An error line quotes at most this many bytes of a script word.
  static constexpr std::size_t kMaxQuotedWord = 200;
  // A command gets the driver and its line; it reports failure through Fail.
  using Command = std::function<void(ScriptDriver&, const ScriptLine&)>;

  ScriptDriver(Engine& engine, std::ostream& out, std::string scriptName);

  // Registers a command by its first word, or by "expect <what>" for expectations.
  void Register(const std::string& name, Command command);
  bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }

  // Runs every line; returns the process exit status (0 clean, 1 failed).
  int Run(const std::vector<ScriptLine>& lines);
  // Parses and runs script text.
  int RunText(const std::string& text);

  // Frame stepping: `beforeFrame` hooks (input injection) run before each step.
  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Runs frames until `done` returns true or `seconds` pass; true if done.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void AddBeforeFrame(std::function<void()> hook) { beforeFrame_.push_back(std::move(hook)); }
  // Runs after every stepped frame (the page's runner gives the browser its turn there).
  void SetAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

  // Output: one JSON line with "event", "t" and "frame" added.
  void Emit(const std::string& event, nlohmann::json fields = nlohmann::json::object());
  void Fail(const ScriptLine& line, const std::string& reason);
  bool failed() const { return failed_; }

  // Boots the game once (the "start" command, implicit before the first other one).
  void SetBoot(std::function<void()> boot) { boot_ = std::move(boot); }
  void EnsureStarted();
  bool started() const { return started_; }
  void RequestQuit() { quit_ = true; }

  // TARGET: a path from a scene root, a unique name among active objects, or
  // "Type.field" / "Type.field[i]" (what a field of the one live component of that
  // type refers to). Null with `error` set when it names nothing.
  GameObject* ResolveTarget(const std::string& target, std::string& error) const;

  // Extra fields of the final "summary" line (game layers add result counts).
  nlohmann::json& summary() { return summary_; }
  Engine& engine() { return engine_; }

 private:
  const Command* Find(const ScriptLine& line, std::string& name) const;

  Engine& engine_;
  std::ostream& out_;
  std::string scriptName_;
  std::map<std::string, Command> commands_;
  std::vector<std::function<void()>> beforeFrame_;
  std::function<void()> afterFrame_;
  std::function<void()> boot_;
  nlohmann::json summary_ = nlohmann::json::object();
  bool started_ = false;
  bool failed_ = false;
  bool quit_ = false;
};

}  // namespace engine
