#pragma once
// The store services' driver commands (docs/driver.md, "Store"):
//   input TARGET "TEXT"     set a text field's text (as typing would, without keys)
//   store wait              run until every web request has its answer (at most 30 s
//                           of real time), then two frames so the answer is handled
//   taptap compliance CODE  the desktop TapTap stand-in's next compliance session
//                           answers CODE
//   taptap login NAME       sign in on the stand-in's sign-in dialog (it must be up)
//   taptap cancel           cancel that dialog
//   expect taptap signin shown|hidden
//   expect free hints N     the stored free-hint count
// Passed to HeadlessRunner::Run beside ServiceCommands::Register.
namespace engine {
class ScriptDriver;
}

class StoreCommands {
 public:
  static void Register(engine::ScriptDriver& driver);
};
