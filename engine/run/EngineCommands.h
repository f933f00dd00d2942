#pragma once
// The engine-level driver commands (docs/driver.md): start, wait, frames, quit,
// expect active, and those that need input, preferences and rendering.
namespace engine {

class ScriptDriver;

class EngineCommands {
 public:
  static void Register(ScriptDriver& driver);
};

}  // namespace engine
