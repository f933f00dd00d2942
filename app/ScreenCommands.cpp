/*
 * Lets a script check which panels, focus and texts are on screen, and reports panel and fly tip
 * changes as they happen. The expect handlers read the current state afresh on each line, report a
 * mismatch through Fail and otherwise stay silent. The output lines come from a ScreenLines
 * object, which hooks static listeners and is kept alive by registered handlers. The carousel
 * command has to run a frame, so it is registered as a stepping command.
 */
#include "app/ScreenCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/LevelCatalogue.h"
#include "core/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/run/ScriptDriver.h"
#include "engine/run/TextFit.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/ResultPanel.h"
#include "ui/AdsPanel.h"
#include "ui/BasePanelUI.h"
#include "ui/FocusNavigator.h"
#include "ui/UIManager.h"

namespace {

using engine::ScriptDriver;
using engine::ScriptLine;

std::string ClassName(const BasePanelUI& panel) {
  // typeid on a reference gives the panel's real class, so a ResultPanel is found as itself and
  // not as BasePanelUI; a class that was never registered gives an empty name.
  const engine::TypeInfo* info =
      engine::TypeRegistry::Instance().Find(std::type_index(typeid(panel)));
  return info ? info->name : std::string();
}

bool Named(BasePanelUI& panel, const std::string& name) {
  return ClassName(panel) == name || panel.gameObject()->name() == name;
}

BasePanelUI* FindPanel(const std::string& name) {
  for (BasePanelUI* panel : engine::SceneManager::Current().FindObjectsOfType<BasePanelUI>(true)) {
    if (Named(*panel, name)) return panel;
  }
  return nullptr;
}

// Several panels may go by one name (a fly tip's template and its views): shown when any is.
bool AnyShown(const std::string& name) {
  for (BasePanelUI* panel : engine::SceneManager::Current().FindObjectsOfType<BasePanelUI>(true)) {
    if (Named(*panel, name) && panel->IsShow()) return true;
  }
  return false;
}

// A name that matches no panel fails for both commands, so a misspelt name cannot pass as hidden.
// FindPanel settles only whether the name exists, since the first match may be a hidden template
// while another panel of that name is shown.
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
  const bool shown = AnyShown(line.word(2));
  if (shown != wantShown) d.Fail(line, line.word(2) + (shown ? " is shown" : " is hidden"));
}

// The button under the focus frame, or "none" for no frame.
void ExpectFocus(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 3) return d.Fail(line, "usage: expect focus TARGET|none");
  FocusNavigator* nav = FocusNavigator::Instance();
  if (!nav) return d.Fail(line, "no focus navigator");
  // A button the navigator still holds while its frame is off counts as no focus.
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

// On the shown result screen with its trick line: the line of every catalogue level,
// in the language shown, put in turn into that box must fit it at this screen size,
// as the other texts on screen must. The line shown is put back.
void ExpectTricksFit(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 3 || line.word(2) != "fit") return d.Fail(line, "usage: expect tricks fit");
  // FindPanel also matches object names, so an object called ResultPanel may be of another class;
  // the cast then gives null and the line fails.
  ResultPanel* panel = dynamic_cast<ResultPanel*>(FindPanel("ResultPanel"));
  if (!panel || !panel->IsShow()) return d.Fail(line, "the result screen is not shown");
  engine::Text* trick = panel->trickText.get();
  if (!trick || !trick->isActiveAndEnabled())
    return d.Fail(line, "the result screen shows no trick line");
  Localization* loc = Localization::Instance();
  if (!loc) return d.Fail(line, "no localization");
  const std::string shown = trick->text;
  std::vector<std::string> misfits;
  for (std::string_view level : kLevelTemplateNames) {
    trick->text = loc->GetString(LevelTrickKey(level));
    // Misfits is not told which box to check, so a text elsewhere that does not fit may be listed
    // again for every level.
    for (std::string& misfit : engine::TextFit::Misfits())
      misfits.push_back(std::string(level) + ": " + misfit);
  }
  // Put back before the failure is reported, so the screen is restored on both outcomes.
  trick->text = shown;
  if (!misfits.empty()) {
    d.Fail(line,
           fmt::format("{} text(s) leave their box: {}", misfits.size(), fmt::join(misfits, "; ")));
  }
}

// The carousel as a caller opens it (AdsPanel.ShowAds), then one frame. No screen of
// the game opens it yet, so scripts reach it this way.
engine::DriverTask<> ShowCarousel(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() != 2 || line.word(1) != "show") co_return d.Fail(line, "usage: carousel show");
  AdsPanel* panel = engine::SceneManager::Current().FindObjectOfType<AdsPanel>(true);
  if (!panel) co_return d.Fail(line, "no AdsPanel in the scene");
  panel->ShowAds();
  co_await d.RunFrames(1);
}

// Listens while the driver lives.
class ScreenLines {
 public:
  explicit ScreenLines(ScriptDriver& driver) {
    // The listener holds the driver by reference, so it must be removed before the driver goes.
    showId_ = BasePanelUI::AddShowListener([&driver](BasePanelUI& panel, bool shown) {
      const std::string cls = ClassName(panel);
      driver.Emit("screen", {{"name", cls.empty() ? panel.gameObject()->name() : cls},
                             {"object", panel.gameObject()->name()},
                             {"shown", shown}});
    });
    tipId_ = UIManager::AddFlyTipListener([&driver](const std::string& tip) {
      driver.Emit("flytip", {{"text", tip}});
    });
  }
  ~ScreenLines() {
    BasePanelUI::RemoveShowListener(showId_);
    UIManager::RemoveFlyTipListener(tipId_);
  }
  // A copy would remove the same listener ids a second time.
  ScreenLines(const ScreenLines&) = delete;
  ScreenLines& operator=(const ScreenLines&) = delete;

 private:
  int showId_ = 0;
  int tipId_ = 0;
};

}  // namespace

void ScreenCommands::Register(ScriptDriver& driver) {
  // The two lambdas never use lines; they hold it so that the listeners outlive this function.
  // Without the captures the object would die here and the screen and flytip lines would stop.
  auto lines = std::make_shared<ScreenLines>(driver);
  driver.Register("expect screen",
                  [lines](ScriptDriver& d, const ScriptLine& line) { ExpectShown(d, line, true); });
  driver.Register("expect hidden", [lines](ScriptDriver& d, const ScriptLine& line) {
    ExpectShown(d, line, false);
  });
  driver.Register("expect focus", ExpectFocus);
  driver.Register("expect tricks", ExpectTricksFit);
  driver.RegisterStepping("carousel", ShowCarousel);
}
