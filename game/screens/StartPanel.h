#pragma once
// The start screen, visible when the game scene starts: title, play (continue),
// level select, info, version line, in front of the menu backdrop.
//
// Play caption: "button_play" below progress 2 and once every level is done
// (progress past the catalogue), else "Level{id}" of the highest unlocked level.
// Play click: with progress > 1 and a record for it, shows buttonLevel and loads that
// level with the play screen; otherwise (fresh game, all done) opens the level select.
// Titles are set one frame after the buttons are wired; the play caption and the
// version line on every show.
#include <glm/vec3.hpp>
#include <string>

#include "engine/object/Ref.h"
#include "engine/time/Coroutine.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine

class Bootstrap;

class StartPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Text> showVersionText;
  engine::Ref<engine::Button> button_start;
  engine::Ref<engine::Text> buttonStartText;
  engine::Ref<engine::Button> buttonLevel;
  engine::Ref<engine::Text> buttonLevelText;
  engine::Ref<engine::Button> button_info;
  engine::Ref<engine::Text> buttonInfoText;
  engine::Ref<engine::Text> gameTitle;
  engine::Ref<BasePanelUI> infoPanel;  // the sibling screens its buttons open (wired in the scene)
  engine::Ref<BasePanelUI> levelPanel;
  glm::vec3 uibgPos{1.78f, -4.09f, 0.f};  // backdrop prop position while shown

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  void Show() override;

  engine::Coroutine SetTitle();
  void SetTitleFinal();
  void SetPlayText();
  // The version line: "v" and the version, with the channel suffix only in --dev.
  static std::string VersionLabel(const Bootstrap& main);
  void OnStartClick();
  void OnInfoClick();
  void OpenLevelPanel();
  void OnLanguageChange() override;
};
