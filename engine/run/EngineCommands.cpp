#include "engine/run/EngineCommands.h"

#include <charconv>

#include "engine/run/ScriptDriver.h"

namespace engine {
namespace {

bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ExpectWords(ScriptDriver& d, const ScriptLine& line, std::size_t count, const char* usage) {
  if (line.size() == count) return true;
  d.Fail(line, std::string("usage: ") + usage);
  return false;
}

}  // namespace

void EngineCommands::Register(ScriptDriver& driver) {
  driver.Register("start", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 1, "start")) return;
    d.EnsureStarted();
  });
  driver.Register("wait", [](ScriptDriver& d, const ScriptLine& line) {
    float s = 0;
    if (!ExpectWords(d, line, 2, "wait SECONDS")) return;
    if (!ParseFloat(line.word(1), s) || s < 0) return d.Fail(line, "wait needs a number of seconds");
    d.RunSeconds(s);
  });
  driver.Register("frames", [](ScriptDriver& d, const ScriptLine& line) {
    int n = 0;
    if (!ExpectWords(d, line, 2, "frames N")) return;
    if (!ParseInt(line.word(1), n) || n < 0) return d.Fail(line, "frames needs a whole number");
    d.RunFrames(n);
  });
  driver.Register("quit", [](ScriptDriver& d, const ScriptLine& line) { d.RequestQuit(); });
  driver.Register("expect active", [](ScriptDriver& d, const ScriptLine& line) {
    if (!ExpectWords(d, line, 4, "expect active TARGET true|false")) return;
    const std::string& want = line.word(3);
    if (want != "true" && want != "false") return d.Fail(line, "expect active needs true or false");
    std::string error;
    // Inactive objects are found by path only, so try the scene paths first.
    GameObject* g = d.engine().scenes().FindByPath(line.word(2));
    if (!g) g = d.ResolveTarget(line.word(2), error);
    if (!g) return d.Fail(line, error);
    if (g->activeSelf() != (want == "true")) {
      d.Fail(line, "'" + line.word(2) + "' active is " + (g->activeSelf() ? "true" : "false"));
    }
  });
}

}  // namespace engine
