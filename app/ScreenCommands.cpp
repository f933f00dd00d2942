#include "app/ScreenCommands.h"

#include <memory>
#include <string>
#include <typeindex>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/ScriptDriver.h"
#include "engine/widgets/Button.h"
#include "ui/BasePanelUI.h"
#include "ui/FocusNavigator.h"
#include "ui/UIManager.h"

namespace {

using engine::ScriptDriver;
using engine::ScriptLine;

std::string ClassName(const BasePanelUI& panel) {
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(typeid(panel)));
  return info ? info->name : std::string();
}

BasePanelUI* FindPanel(const std::string& name) {
  for (BasePanelUI* panel : engine::SceneManager::Current().FindObjectsOfType<BasePanelUI>(true)) {
    if (ClassName(*panel) == name || panel->gameObject()->name() == name) return panel;
  }
  return nullptr;
}

void ExpectShown(ScriptDriver& d, const ScriptLine& line, bool wantShown) {
  if (line.size() != 3) {
    d.Fail(line, std::string("usage: expect ") + (wantShown ? "screen" : "hidden") + " NAME");
    return;
  }
  BasePanelUI* panel = FindPanel(line.word(2));
  if (!panel) {
    d.Fail(line, "no panel '" + line.word(2) + "' (a BasePanelUI class or object name)");
    return;
  }
  if (panel->IsShow() != wantShown) {
    d.Fail(line, line.word(2) + (panel->IsShow() ? " is shown" : " is hidden"));
  }
}

// The button under the focus frame, or "none" for no frame.
void ExpectFocus(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 3) return d.Fail(line, "usage: expect focus TARGET|none");
  FocusNavigator* nav = FocusNavigator::Instance();
  if (!nav) return d.Fail(line, "no focus navigator");
  engine::Button* focused = nav->frameShown() ? nav->focused() : nullptr;
  const std::string shown = focused ? focused->gameObject()->Path() : "none";
  if (line.word(2) == "none") {
    if (focused) d.Fail(line, "the focus frame is on " + shown);
    return;
  }
  std::string error;
  engine::GameObject* want = d.ResolveTarget(line.word(2), error);
  if (!want) return d.Fail(line, error);
  if (!focused || focused->gameObject() != want) d.Fail(line, "the focus frame is on " + shown);
}

// Listens while the driver lives.
class ScreenLines {
 public:
  explicit ScreenLines(ScriptDriver& driver) {
    showId_ = BasePanelUI::AddShowListener([&driver](BasePanelUI& panel, bool shown) {
      const std::string cls = ClassName(panel);
      driver.Emit("screen", {{"name", cls.empty() ? panel.gameObject()->name() : cls},
                             {"object", panel.gameObject()->name()},
                             {"shown", shown}});
    });
    tipId_ = UIManager::AddFlyTipListener([&driver](const std::string& tip) { driver.Emit("flytip", {{"text", tip}}); });
  }
  ~ScreenLines() {
    BasePanelUI::RemoveShowListener(showId_);
    UIManager::RemoveFlyTipListener(tipId_);
  }
  ScreenLines(const ScreenLines&) = delete;
  ScreenLines& operator=(const ScreenLines&) = delete;

 private:
  int showId_ = 0;
  int tipId_ = 0;
};

}  // namespace

void ScreenCommands::Register(ScriptDriver& driver) {
  auto lines = std::make_shared<ScreenLines>(driver);
  driver.Register("expect screen", [lines](ScriptDriver& d, const ScriptLine& line) { ExpectShown(d, line, true); });
  driver.Register("expect hidden", [lines](ScriptDriver& d, const ScriptLine& line) { ExpectShown(d, line, false); });
  driver.Register("expect focus", ExpectFocus);
}
