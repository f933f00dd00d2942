/*
 * Adds script commands that fill text fields, wait for web requests and work the TapTap sign-in
 * dialog, plus two expectations. Register binds each command name to a function here. The stepping
 * ones are coroutines that can let frames run before they finish, while the expectations check the
 * current state at once. Problems are reported through Fail with the script line at fault.
 */
#include "app/StoreCommands.h"

#include "app/DriverWait.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/WebRequest.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/ScriptNumbers.h"
#include "engine/widgets/InputField.h"
#include "sdk/FreeHints.h"
#include "sdk/sim/SimTapSignInPanel.h"
#include "sdk/sim/SimTapTapService.h"

namespace {

using engine::ScriptDriver;
using engine::ScriptLine;

engine::DriverTask<> Input(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 3) {
    d.Fail(line, "usage: input TARGET \"TEXT\"");
    co_return;
  }
  std::string error;
  engine::GameObject* target = d.ResolveTarget(line.word(1), error);
  engine::InputField* field = target ? target->GetComponent<engine::InputField>() : nullptr;
  if (!field) {
    // A null target reports the resolver's error; an object that was found but lacks the component
    // gets its own message.
    d.Fail(line, target ? line.word(1) + " has no InputField" : error);
    co_return;
  }
  field->set_text(line.word(2));
  co_await d.RunFrames(1);
}

// Until no request is pending; web answers take real time.
engine::DriverTask<> StoreWait(ScriptDriver& d, const ScriptLine& line) {
  const std::function<bool()> noneWaiting = [] { return engine::WebRequest::Pending() == 0; };
  // The limit counts real time because headless frames can run faster than the clock, and a limit
  // in game time could then run out before an answer arrives.
  const bool answered = co_await DriverWait::Until(d, noneWaiting, DriverWait::kLimitSeconds,
                                                   DriverWait::Clock::Real);
  if (!answered) {
    d.Fail(line, "a web request is still waiting for its answer");
    co_return;
  }
  co_await DriverWait::Settle(d);
}

engine::DriverTask<> StoreCommand(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() == 2 && line.word(1) == "wait") {
    co_await StoreWait(d, line);
  } else {
    d.Fail(line, "usage: store wait");
  }
}

// Callers must check IsShow() as well as null, since a panel can be found while it is not shown.
SimTapSignInPanel* SignIn() {
  return engine::SceneManager::Current().FindObjectOfType<SimTapSignInPanel>(true);
}

engine::DriverTask<> TapCommand(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() == 3 && line.word(1) == "compliance") {
    int code = 0;
    std::string problem;
    if (!engine::ScriptNumbers::Int(line.word(2), code, problem)) {
      // An empty problem means the word is not a whole number; otherwise problem holds the reason.
      d.Fail(line, problem.empty()
                       ? "taptap compliance: '" + line.word(2) + "' is not a whole number"
                       : "taptap compliance: " + problem);
      co_return;
    }
    // No frame runs here: the code is kept for the next compliance session, so a script sets it
    // before starting one.
    SimTapTapService::Instance().SetNextComplianceCode(code);
    co_return;
  }
  const bool login = line.size() == 3 && line.word(1) == "login";
  const bool cancel = line.size() == 2 && line.word(1) == "cancel";
  // Past this test exactly one of the two flags is true, so the else branch further down means
  // cancel. "taptap login" without a name has two words and ends here.
  if (!login && !cancel) {
    d.Fail(line, "usage: taptap compliance CODE | taptap login NAME | taptap cancel");
    co_return;
  }
  SimTapSignInPanel* panel = SignIn();
  if (!panel || !panel->IsShow()) {
    d.Fail(line, "the TapTap sign-in dialog is not shown");
    co_return;
  }
  if (login) {
    // The name goes in first because Confirm takes no argument.
    if (engine::InputField* field = panel->inputField.get()) field->set_text(line.word(2));
    panel->Confirm();
  } else {
    panel->Cancel();
  }
  co_await DriverWait::Settle(d);
}

void ExpectTap(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 4 || line.word(2) != "signin" ||
      (line.word(3) != "shown" && line.word(3) != "hidden")) {
    d.Fail(line, "usage: expect taptap signin shown|hidden");
    return;
  }
  SimTapSignInPanel* panel = SignIn();
  // A missing panel counts as hidden, so "expect taptap signin hidden" also passes when no dialog
  // exists.
  const bool shown = panel && panel->IsShow();
  if (shown != (line.word(3) == "shown"))
    d.Fail(line, std::string("the sign-in dialog is ") + (shown ? "shown" : "hidden"));
}

void ExpectFree(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 4 || line.word(2) != "hints") {
    d.Fail(line, "usage: expect free hints N");
    return;
  }
  int wanted = 0;
  std::string problem;
  if (!engine::ScriptNumbers::Int(line.word(3), wanted, problem)) {
    d.Fail(line, problem.empty() ? "expect free hints: '" + line.word(3) + "' is not a whole number"
                                 : "expect free hints: " + problem);
    return;
  }
  // The match is exact: with 3 hints stored, "expect free hints 2" fails and reports 3.
  if (FreeHints::Count() != wanted)
    d.Fail(line, "free hints: " + std::to_string(FreeHints::Count()));
}

}  // namespace

void StoreCommands::Register(ScriptDriver& driver) {
  driver.RegisterStepping("input", Input);
  driver.RegisterStepping("store", StoreCommand);
  driver.RegisterStepping("taptap", TapCommand);
  driver.Register("expect taptap", ExpectTap);
  driver.Register("expect free", ExpectFree);
}
