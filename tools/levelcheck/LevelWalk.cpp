/*
 * Builds a driver script for one level, runs the game on it as a child process and turns a failed
 * run into one error line. ScriptFor joins the walks into one script, each opening with its own
 * level command. Walk writes that script to a temporary folder, collects the game's standard
 * output and judges the run by its exit status. The output is read for a reason only when that
 * status is not zero, so a level adds at most one error per call.
 */
#include "tools/levelcheck/LevelWalk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each walk starts from a fresh load, runs a few seconds, then checks at once and
// again after the unit has had time to fall out of sight.
constexpr const char* kWalks[] = {
    "hold Left 3",
    "hold Right 3",
    "key down Left\npress Space\nwait 0.6\npress Space\nwait 0.6\npress Space\nwait 1.2\nkey up "
    "Left",
    "key down Right\npress Space\nwait 0.6\npress Space\nwait 0.6\npress Space\nwait 1.2\nkey up "
    "Right",
    "hold Left 1.5\nhold Right 3",
};

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string ShellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The reason of the driver's error line, or the last lines of its output.
std::string FailureOf(const std::string& output) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // Exceptions are off: a line that is not JSON comes back discarded and is skipped.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.value("event", "") == "error") {
      return fmt::format("line {}: {}", j.value("line", 0), j.value("reason", std::string()));
    }
  }
  return "the game ended with an error (no error line)";
}

}  // namespace

std::string LevelWalk::ScriptFor(const std::string& levelName) {
  std::string script = "# levelcheck: walks " + levelName + "\n";
  for (const char* walk : kWalks) {
    script +=
        "level " + levelName + "\n" + walk + "\nexpect unit inside\nwait 1.5\nexpect unit inside\n";
  }
  return script;
}

void LevelWalk::Walk(const std::string& levelName) {
  ++walked_;
  std::error_code ec;
  const fs::path dir =
      fs::temp_directory_path(ec) / fmt::format("levelwalk-{}-{}", levelName, ::getpid());
  fs::create_directories(dir / "data", ec);
  const fs::path script = dir / "walk.script";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // game starts.
  std::ofstream(script) << ScriptFor(levelName);
  const std::string command = fmt::format("{} --headless --script {} --data-dir {} 2>/dev/null",
                                          ShellQuoted(game_.string()), ShellQuoted(script.string()),
                                          ShellQuoted((dir / "data").string()));
  std::string output;
  // Stays -1 when popen fails, so a game that could not be started counts as an error too.
  int status = -1;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    status = ::pclose(pipe);
  }
  fs::remove_all(dir, ec);
  if (status != 0) errors_.push_back(levelName + ": walk: " + FailureOf(output));
}
