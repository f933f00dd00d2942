#include "app/GameCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <memory>
#include <string>

#include "app/GameDriverOutput.h"
#include "app/ScreenCommands.h"
#include "core/LocalClock.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptNumbers.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/KeepInView.h"

namespace {

using engine::DriverTask;
using engine::ScriptDriver;
using engine::ScriptLine;

bool ParseInt(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSeconds(const std::string& s, float& out, std::string& problem) {
  return engine::ScriptNumbers::Seconds(s, out, problem);
}

// The live controller, started (its Start sets the menu up, so a level loaded before
// it would be covered again); null with the line failed when the scene has none.
DriverTask<GameCtrl*> StartedController(ScriptDriver& d, const ScriptLine& line,
                                        GameDriverOutput& output) {
  GameCtrl* ctrl = output.Attach();
  if (!ctrl) {
    d.Fail(line, "no GameCtrl in the loaded scenes");
    co_return nullptr;
  }
  if (!ctrl->started()) co_await d.RunFrames(1);
  co_return output.Attach();
}

// The id of a level given by number or by template name; 0 with the line failed.
int LevelIdOf(ScriptDriver& d, const ScriptLine& line, GameCtrl& ctrl, const std::string& word) {
  int id = 0;
  if (ParseInt(word, id)) {
    if (ctrl.GetLevelData(id)) return id;
    d.Fail(line, "level " + word + " is not in the catalogue (1.." +
                     std::to_string(ctrl.LevelDatas().size()) + ")");
    return 0;
  }
  for (const LevelData& data : ctrl.LevelDatas()) {
    if (data.pName == word) return data.id;
  }
  return ctrl.AddLevelData(word).id;
}

DriverTask<> LevelCommand(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  if (line.size() != 2) {
    d.Fail(line, "usage: level N | level TEMPLATE");
    co_return;
  }
  GameCtrl* ctrl = co_await StartedController(d, line, output);
  if (!ctrl) co_return;
  const int id = LevelIdOf(d, line, *ctrl, line.word(1));
  if (!id) co_return;
  const int loadsBefore = output.loads();
  ctrl->LoadLevelAndPlay(id);
  if (output.loads() == loadsBefore)
    d.Fail(line, "level '" + line.word(1) + "' could not be loaded (see the log)");
}

// Adds a template name to this run's catalogue without loading it, so a test can
// reach a catalogue entry whose template is missing.
DriverTask<> CatalogueAddCommand(ScriptDriver& d, const ScriptLine& line,
                                 GameDriverOutput& output) {
  if (line.size() != 3 || line.word(1) != "add") {
    d.Fail(line, "usage: catalogue add TEMPLATE");
    co_return;
  }
  GameCtrl* ctrl = co_await StartedController(d, line, output);
  if (!ctrl) co_return;
  ctrl->AddLevelData(line.word(2));
}

void ExpectStateCommand(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  if (line.size() != 3) {
    d.Fail(line, "usage: expect state None|Menu|Game|GameOver");
    return;
  }
  const std::string& want = line.word(2);
  if (want != "None" && want != "Menu" && want != "Game" && want != "GameOver") {
    d.Fail(line, "unknown state '" + want + "' (None, Menu, Game, GameOver)");
    return;
  }
  GameCtrl* ctrl = output.Attach();
  const std::string actual = ctrl ? ToString(ctrl->gameState) : "no GameCtrl";
  if (actual != want) d.Fail(line, "state is " + actual + ", expected " + want);
}

DriverTask<> ExpectResultCommand(ScriptDriver& d, const ScriptLine& line,
                                 GameDriverOutput& output) {
  float seconds = 0.f;
  std::string problem;
  const std::string& want = line.word(2);
  if (line.size() != 5 || (want != "success" && want != "failure") || line.word(3) != "within" ||
      !ParseSeconds(line.word(4), seconds, problem)) {
    const std::string usage = "usage: expect result success|failure within SECONDS";
    d.Fail(line, problem.empty() ? usage : usage + ": " + problem);
    co_return;
  }
  output.Attach();
  const std::function<bool()> decided = [&output] { return output.decided().has_value(); };
  if (!co_await d.RunUntil(decided, seconds)) {
    d.Fail(line, "no result within " + line.word(4) + " s");
    co_return;
  }
  const bool success = *output.decided();
  if (success != (want == "success"))
    d.Fail(line, std::string("the result was ") + (success ? "success" : "failure"));
}

// The player unit is still in play: its centre inside the game camera's view, or the
// attempt already decided (a unit that left the view must have ended it).
void ExpectUnitInsideCommand(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  if (line.size() != 3 || line.word(2) != "inside") {
    d.Fail(line, "usage: expect unit inside");
    return;
  }
  GameCtrl* ctrl = output.Attach();
  UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
  if (!unit) return d.Fail(line, "no player unit");
  if (output.decided().has_value()) return;
  glm::vec2 min, max;
  if (!KeepInView::ViewRect(min, max)) return d.Fail(line, "no game camera");
  const glm::vec3 p = unit->transform()->position();
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) {
    d.Fail(line,
           fmt::format("the unit is out of the view at ({:.2f}, {:.2f}) and the attempt goes on",
                       p.x, p.y));
  }
}

// "HH:MM" or "HH:MM:SS" as a time of day; false when malformed or out of range.
bool ParseTimeOfDay(const std::string& s, DateTime& out) {
  const auto firstColon = s.find(':');
  const auto secondColon =
      firstColon == std::string::npos ? std::string::npos : s.find(':', firstColon + 1);
  const std::string hour = s.substr(0, firstColon);
  const std::string minute =
      firstColon == std::string::npos ? "" : s.substr(firstColon + 1, secondColon - firstColon - 1);
  const std::string second = secondColon == std::string::npos ? "0" : s.substr(secondColon + 1);
  int h = 0, m = 0, sec = 0;
  if (!ParseInt(hour, h) || !ParseInt(minute, m) || !ParseInt(second, sec)) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
  out = DateTime{};
  out.year = 2026;
  out.hour = h;
  out.minute = m;
  out.second = sec;
  return true;
}

// Stops the device's local clock at a time of day (on 1 January 2026), so that what
// reads it (the time lock) behaves the same on every run; "system" lets it run again.
void ClockCommand(ScriptDriver& d, const ScriptLine& line) {
  DateTime fixed;
  if (line.size() == 2 && line.word(1) == "system") {
    LocalClock::Reset();
  } else if (line.size() == 2 && ParseTimeOfDay(line.word(1), fixed)) {
    LocalClock::SetSource([fixed] { return fixed; });
  } else {
    d.Fail(line, "usage: clock HH:MM[:SS] | clock system");
  }
}

// Whether the progress won so far is on file or still waits for the store.
DriverTask<> ExpectProgressCommand(ScriptDriver& d, const ScriptLine& line,
                                   GameDriverOutput& output) {
  const bool wantStored = line.size() == 3 && line.word(2) == "stored";
  if (line.size() != 3 || (!wantStored && line.word(2) != "pending")) {
    co_return d.Fail(line, "usage: expect progress stored|pending");
  }
  GameCtrl* ctrl = co_await StartedController(d, line, output);
  if (!ctrl) co_return;
  if (ctrl->ProgressPending() == wantStored) {
    d.Fail(line, wantStored ? "a won progress is still pending" : "no won progress is pending");
  }
}

}  // namespace

void GameCommands::Register(ScriptDriver& driver) {
  auto output = std::make_shared<GameDriverOutput>(driver);
  driver.AddBeforeFrame([output] { output->Attach(); });
  driver.RegisterStepping("level", [output](ScriptDriver& d, const ScriptLine& line) {
    return LevelCommand(d, line, *output);
  });
  driver.RegisterStepping("catalogue", [output](ScriptDriver& d, const ScriptLine& line) {
    return CatalogueAddCommand(d, line, *output);
  });
  driver.Register("expect state", [output](ScriptDriver& d, const ScriptLine& line) {
    ExpectStateCommand(d, line, *output);
  });
  driver.RegisterStepping("expect result", [output](ScriptDriver& d, const ScriptLine& line) {
    return ExpectResultCommand(d, line, *output);
  });
  driver.RegisterStepping("expect progress", [output](ScriptDriver& d, const ScriptLine& line) {
    return ExpectProgressCommand(d, line, *output);
  });
  driver.Register("expect unit", [output](ScriptDriver& d, const ScriptLine& line) {
    ExpectUnitInsideCommand(d, line, *output);
  });
  driver.Register("clock", [](ScriptDriver& d, const ScriptLine& line) { ClockCommand(d, line); });
  ScreenCommands::Register(driver);
}
