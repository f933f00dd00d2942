#pragma once
// The scripted-input driver: runs a script against a running engine at a fixed
// 1/30 s per frame and prints one JSON object per line (docs/driver.md). Commands
// are registered by name, so game layers add theirs ("level", "expect state")
// beside the engine's. A command that fails calls Fail(); the run then ends with an
// "error" line and exit status 1.
//
// The script is stepped a frame at a time: Begin runs it up to the first frame a
// command waits for, each StepFrame steps that frame and runs on to the next wait.
// A command that runs frames is a DriverTask that co_awaits RunFrames, RunSeconds
// or RunUntil; the desktop steps to the end in one loop (Run), the browser a few
// frames per callback.
#include <coroutine>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/run/DriverTask.h"
#include "engine/run/ScriptLine.h"

namespace engine {

class ScriptDriver {
 public:
  static constexpr float kFrameSeconds = 1.f / 30.f;
  // An error line quotes at most this many bytes of a script word.
  static constexpr std::size_t kMaxQuotedWord = 200;
  // A command gets the driver and its line; it reports failure through Fail.
  using Command = std::function<void(ScriptDriver&, const ScriptLine&)>;
  // A command that runs frames.
  using SteppingCommand = std::function<DriverTask<>(ScriptDriver&, const ScriptLine&)>;

  ScriptDriver(Engine& engine, std::ostream& out, std::string scriptName);

  // Registers a command by its first word, or by "expect <what>" for expectations.
  void Register(const std::string& name, Command command);
  void RegisterStepping(const std::string& name, SteppingCommand command);
  bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }

  // Runs every line to the end; returns the process exit status (0 clean, 1 failed).
  int Run(std::vector<ScriptLine> lines);
  // Parses and runs script text to the end.
  int RunText(const std::string& text);

  // Stepping: runs the lines up to the first frame a command waits for (a text that
  // does not parse ends the run at once with its error and summary lines).
  void Begin(std::vector<ScriptLine> lines);
  void Begin(const std::string& text);
  // Steps the frame the script waits for and runs on to its next wait; false once
  // the script has ended (its summary printed).
  bool StepFrame();
  bool finished() const { return !script_ || script_->done(); }
  // 0 clean, 1 failed.
  int exitStatus() const { return failed_ ? 1 : 0; }

  // For commands, awaited: `co_await d.RunFrames(1)`. `beforeFrame` hooks (input
  // injection) run before each step.
  DriverTask<> RunFrames(int frames);
  DriverTask<> RunSeconds(float seconds);
  // Runs frames until `done` returns true or `seconds` pass; true if done. `done`
  // must outlive the task (name it).
  DriverTask<bool> RunUntil(const std::function<bool()>& done, float seconds);
  void AddBeforeFrame(std::function<void()> hook) { beforeFrame_.push_back(std::move(hook)); }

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
  // One of the two is set.
  struct Entry {
    Command plain;
    SteppingCommand stepping;
  };
  // Suspends the task until the driver has stepped a frame.
  struct FrameWait {
    ScriptDriver& driver;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task) noexcept { driver.waiting_ = task; }
    void await_resume() const noexcept {}
  };

  const Entry* Find(const ScriptLine& line, std::string& name) const;
  DriverTask<> RunLines();

  Engine& engine_;
  std::ostream& out_;
  std::string scriptName_;
  std::map<std::string, Entry> commands_;
  std::vector<std::function<void()>> beforeFrame_;
  std::vector<ScriptLine> lines_;
  std::optional<DriverTask<>> script_;
  std::coroutine_handle<> waiting_;  // the innermost task, waiting for a frame
  std::function<void()> boot_;
  nlohmann::json summary_ = nlohmann::json::object();
  bool started_ = false;
  bool failed_ = false;
  bool quit_ = false;
};

}  // namespace engine
