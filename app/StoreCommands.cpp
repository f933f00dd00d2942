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

void Input(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 3) {
    d.Fail(line, "usage: input TARGET \"TEXT\"");
    return;
  }
  std::string error;
  engine::GameObject* target = d.ResolveTarget(line.word(1), error);
  engine::InputField* field = target ? target->GetComponent<engine::InputField>() : nullptr;
  if (!field) {
    d.Fail(line, target ? line.word(1) + " has no InputField" : error);
    return;
  }
  field->set_text(line.word(2));
  d.RunFrames(1);
}

// Until no request is pending; web answers take real time.
void StoreWait(ScriptDriver& d, const ScriptLine& line) {
  const bool answered = DriverWait::Until(
      d, [] { return engine::WebRequest::Pending() == 0; }, DriverWait::kLimitSeconds,
      DriverWait::Clock::Real);
  if (!answered) {
    d.Fail(line, "a web request is still waiting for its answer");
    return;
  }
  DriverWait::Settle(d);
}

void StoreCommand(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() == 2 && line.word(1) == "wait") {
    StoreWait(d, line);
  } else {
    d.Fail(line, "usage: store wait");
  }
}

SimTapSignInPanel* SignIn() {
  return engine::SceneManager::Current().FindObjectOfType<SimTapSignInPanel>(true);
}

void TapCommand(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() == 3 && line.word(1) == "compliance") {
    int code = 0;
    std::string problem;
    if (!engine::ScriptNumbers::Int(line.word(2), code, problem)) {
      d.Fail(line, problem.empty()
                       ? "taptap compliance: '" + line.word(2) + "' is not a whole number"
                       : "taptap compliance: " + problem);
      return;
    }
    SimTapTapService::Instance().SetNextComplianceCode(code);
    return;
  }
  const bool login = line.size() == 3 && line.word(1) == "login";
  const bool cancel = line.size() == 2 && line.word(1) == "cancel";
  if (!login && !cancel) {
    d.Fail(line, "usage: taptap compliance CODE | taptap login NAME | taptap cancel");
    return;
  }
  SimTapSignInPanel* panel = SignIn();
  if (!panel || !panel->IsShow()) {
    d.Fail(line, "the TapTap sign-in dialog is not shown");
    return;
  }
  if (login) {
    if (engine::InputField* field = panel->inputField.get()) field->set_text(line.word(2));
    panel->Confirm();
  } else {
    panel->Cancel();
  }
  DriverWait::Settle(d);
}

void ExpectTap(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 4 || line.word(2) != "signin" ||
      (line.word(3) != "shown" && line.word(3) != "hidden")) {
    d.Fail(line, "usage: expect taptap signin shown|hidden");
    return;
  }
  SimTapSignInPanel* panel = SignIn();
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
  if (FreeHints::Count() != wanted)
    d.Fail(line, "free hints: " + std::to_string(FreeHints::Count()));
}

}  // namespace

void StoreCommands::Register(ScriptDriver& driver) {
  driver.Register("input", Input);
  driver.Register("store", StoreCommand);
  driver.Register("taptap", TapCommand);
  driver.Register("expect taptap", ExpectTap);
  driver.Register("expect free", ExpectFree);
}
