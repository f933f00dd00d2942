#include "app/GameCommands.h"

#include <charconv>
#include <memory>
#include <string>

#include "app/GameDriverOutput.h"
#include "app/ScreenCommands.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptNumbers.h"
#include "game/flow/GameCtrl.h"

namespace {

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
GameCtrl* StartedController(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  GameCtrl* ctrl = output.Attach();
  if (!ctrl) {
    d.Fail(line, "no GameCtrl in the loaded scenes");
    return nullptr;
  }
  if (!ctrl->started()) d.RunFrames(1);
  return output.Attach();
}

// The id of a level given by number or by template name; 0 with the line failed.
int LevelIdOf(ScriptDriver& d, const ScriptLine& line, GameCtrl& ctrl, const std::string& word) {
  int id = 0;
  if (ParseInt(word, id)) {
    if (ctrl.GetLevelData(id)) return id;
    d.Fail(line, "level " + word + " is not in the catalogue (1.." + std::to_string(ctrl.LevelDatas().size()) + ")");
    return 0;
  }
  for (const LevelData& data : ctrl.LevelDatas()) {
    if (data.pName == word) return data.id;
  }
  return ctrl.AddLevelData(word).id;
}

void LevelCommand(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  if (line.size() != 2) {
    d.Fail(line, "usage: level N | level TEMPLATE");
    return;
  }
  GameCtrl* ctrl = StartedController(d, line, output);
  if (!ctrl) return;
  const int id = LevelIdOf(d, line, *ctrl, line.word(1));
  if (!id) return;
  const int loadsBefore = output.loads();
  ctrl->LoadLevelAndPlay(id);
  if (output.loads() == loadsBefore) d.Fail(line, "level '" + line.word(1) + "' could not be loaded (see the log)");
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

void ExpectResultCommand(ScriptDriver& d, const ScriptLine& line, GameDriverOutput& output) {
  float seconds = 0.f;
  std::string problem;
  const std::string& want = line.word(2);
  if (line.size() != 5 || (want != "success" && want != "failure") || line.word(3) != "within" ||
      !ParseSeconds(line.word(4), seconds, problem)) {
    const std::string usage = "usage: expect result success|failure within SECONDS";
    d.Fail(line, problem.empty() ? usage : usage + ": " + problem);
    return;
  }
  output.Attach();
  if (!d.RunUntil([&output] { return output.decided().has_value(); }, seconds)) {
    d.Fail(line, "no result within " + line.word(4) + " s");
    return;
  }
  const bool success = *output.decided();
  if (success != (want == "success")) d.Fail(line, std::string("the result was ") + (success ? "success" : "failure"));
}

}  // namespace

void GameCommands::Register(ScriptDriver& driver) {
  auto output = std::make_shared<GameDriverOutput>(driver);
  driver.AddBeforeFrame([output] { output->Attach(); });
  driver.Register("level", [output](ScriptDriver& d, const ScriptLine& line) { LevelCommand(d, line, *output); });
  driver.Register("expect state",
                  [output](ScriptDriver& d, const ScriptLine& line) { ExpectStateCommand(d, line, *output); });
  driver.Register("expect result",
                  [output](ScriptDriver& d, const ScriptLine& line) { ExpectResultCommand(d, line, *output); });
  ScreenCommands::Register(driver);
}
