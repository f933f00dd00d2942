#pragma once
// The screens' driver commands and lines (docs/driver.md, "Screens"):
//   expect screen NAME   a panel (BasePanelUI) is shown: its root is active
//   expect hidden NAME   it is hidden
// NAME is the panel's class (ResultPanel) or its object's name. Output lines:
// "screen" (name, shown) whenever a panel's Show or Hide changes its visibility,
// and "flytip" (text) when a fly tip starts. Called from GameCommands::Register.
namespace engine {
class ScriptDriver;
}

class ScreenCommands {
 public:
  static void Register(engine::ScriptDriver& driver);
};
