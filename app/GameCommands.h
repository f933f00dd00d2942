#pragma once
// The game's driver commands (docs/driver.md, "Game commands"):
//   level N | level NAME        load a level with the play screen, as the level select
//                               does; NAME is a catalogue template name or another
//                               template under Level/ (added to this run's catalogue
//                               with the next free id)
//   expect state None|Menu|Game|GameOver
//   expect result success|failure within SECONDS
// and the game's output lines (GameDriverOutput). Passed to HeadlessRunner::Run as
// its addCommands hook.
namespace engine {
class ScriptDriver;
}

class GameCommands {
 public:
  static void Register(engine::ScriptDriver& driver);
};
