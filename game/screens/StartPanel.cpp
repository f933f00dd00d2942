/*
 * Drives the start screen: it asks GameFlow for the backdrop and the player's progress, fills the
 * captions and sends clicks on to a level, the level select or the info screen. BtnEvent wires the
 * buttons and starts a coroutine that sets the titles a frame later, while Show refreshes what can
 * change between visits. GameFlow, Bootstrap and the wired widgets are looked up at each use, and
 * a missing one skips its step.
 */
#include "game/screens/StartPanel.h"

#include <fmt/format.h>

#include "core/GameText.h"
#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/NextFrame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/GameFlow.h"
#include "studio/Bootstrap.h"
#include "ui/Dialogs.h"

namespace {

// An empty reference is passed over, so a caption left unwired in the scene needs no check at the
// call.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

std::string Localized(const char* key) { return Localization::Text(key, key); }

// Once a run, on the first start screen: the player's settings file was damaged.
void TellIgnoredSettingsOnce() {
  static bool told = false;
  // The flag is set only when the tip is really shown; with nothing ignored, a later call looks
  // again.
  if (told || engine::Application::settings().settingsIgnored.empty()) return;
  told = true;
  Dialogs::Get().ShowFlyTip(Localized("settings_ignored"), 4.f);
}

}  // namespace

void StartPanel::Init() {
  BasePanelUI::Init();
  // Init and Show ask for the same backdrop, state and position, so a change to one belongs in the
  // other too.
  if (GameFlow* flow = GameFlow::Current()) flow->ShowUIBG(true, EUIAnimationState::Move, uibgPos);
}

void StartPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  // Drops whatever listened to this button before, so a leftover handler cannot run beside
  // OnStartClick on the same click.
  if (engine::Button* start = button_start.get()) start->onClick.RemoveAllListeners();
  Bind(button_start, &StartPanel::OnStartClick);
  Bind(buttonLevel, &StartPanel::OpenLevelPanel);
  Bind(button_info, &StartPanel::OnInfoClick);
  // Without a runner the titles keep the scene's text until a language change calls SetTitleFinal.
  if (engine::CoroutineRunner* runner = engine::CoroutineRunner::Current())
    runner->Start(this, SetTitle());
}

void StartPanel::Show() {
  BasePanelUI::Show();
  if (GameFlow* flow = GameFlow::Current()) flow->ShowUIBG(true, EUIAnimationState::Move, uibgPos);
  SetPlayText();
  if (Bootstrap* main = Bootstrap::Current()) SetText(showVersionText, VersionLabel(*main));
}

// "v0.1.0" as players read versions; the channel suffix is for developers only.
std::string StartPanel::VersionLabel(const Bootstrap& main) {
  return "v" + (engine::Application::developmentMode() ? main.Version() : main.BaseVersion());
}

engine::Coroutine StartPanel::SetTitle() {
  co_await engine::NextFrame{};
  SetTitleFinal();
  TellIgnoredSettingsOnce();
}

void StartPanel::SetTitleFinal() {
  SetText(gameTitle, Localized("gamename"));
  SetText(buttonInfoText, Localized("button_info"));
  SetText(buttonLevelText, Localized("button_level"));
}

void StartPanel::SetPlayText() {
  GameFlow* flow = GameFlow::Current();
  // With no GameFlow progress is 1, so the first half of the test below fails and flow is not
  // dereferenced. Keep that order: progress 7 with a record gives "level_name" formatted with 7,
  // while progress 7 without one gives the plain play caption.
  const std::int32_t progress = flow ? flow->CurMaxLevelId() : 1;
  if (progress >= 2 && flow->GetLevelData(progress)) {
    SetText(buttonStartText, GameText::Format("level_name", progress));
  } else {
    SetText(buttonStartText, Localized("button_play"));
  }
}

void StartPanel::OnStartClick() {
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  // Progress 5 with a record loads level 5 and returns. Progress 5 without a record still reveals
  // the level button, then falls through to the level select, as progress 1 does directly.
  const std::int32_t progress = flow->CurMaxLevelId();
  if (progress > 1) {
    if (engine::Button* level = buttonLevel.get()) level->gameObject()->SetActive(true);
    if (flow->GetLevelData(progress)) {
      flow->LoadLevelAndPlay(progress);
      return;
    }
  }
  OpenLevelPanel();
}

void StartPanel::OnInfoClick() {
  if (BasePanelUI* info = infoPanel.get()) info->Show();
  engine::Log::Info("button info press");
}

void StartPanel::OpenLevelPanel() {
  if (BasePanelUI* level = levelPanel.get()) level->Show();
  Hide();
}

// The version line is left out because it holds no translated words.
void StartPanel::OnLanguageChange() {
  SetTitleFinal();
  SetPlayText();
}

void StartPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<StartPanel, BasePanelUI>("StartPanel")
      .Field("showVersionText", &StartPanel::showVersionText)
      .Field("button_start", &StartPanel::button_start)
      .Field("buttonStartText", &StartPanel::buttonStartText)
      .Field("buttonLevel", &StartPanel::buttonLevel)
      .Field("buttonLevelText", &StartPanel::buttonLevelText)
      .Field("button_info", &StartPanel::button_info)
      .Field("buttonInfoText", &StartPanel::buttonInfoText)
      .Field("gameTitle", &StartPanel::gameTitle)
      .Field("infoPanel", &StartPanel::infoPanel)
      .Field("levelPanel", &StartPanel::levelPanel)
      .Field("uibgPos", &StartPanel::uibgPos)
      .Method("SetTitleFinal", &StartPanel::SetTitleFinal)
      .Method("SetPlayText", &StartPanel::SetPlayText)
      .Method("OpenLevelPanel", &StartPanel::OpenLevelPanel)
      .Method("OnLanguageChange", &StartPanel::OnLanguageChange);
}
