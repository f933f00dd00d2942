#pragma once
// The level select: one LevelItem per catalogue level in id order in a scrolled grid,
// created hidden. Items are made on the first show and re-initialised from the
// progress on every show (never made twice). The grid content is pre-scrolled to
// (0, y): y = 0 up to progress 30, else ((progress - 30) / 5) * 110 + 110 canvas units
// (rows of 5 items, 110 units apart).
// buttonMain returns to the start screen; buttonMore (other titles) is hidden on
// GooglePlay. The keyboard and pad focus starts on the current level's item.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/data/Template.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/screens/LevelItem.h"
#include "ui/BasePanelUI.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class LevelPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kLevelItemTemplate = "UI/LevelItem";
  static constexpr std::int32_t kUnscrolledProgress = 30;
  static constexpr std::int32_t kItemsPerRow = 5;
  static constexpr float kRowPitch = 110.f;  // canvas units

  engine::Ref<engine::Button> buttonMain;
  engine::Ref<engine::Button> buttonMore;
  engine::Ref<engine::Transform> gridTsf;
  engine::Ref<engine::RectTransform> rectGridTsf;
  std::vector<engine::Ref<LevelItem>> levelItems;
  std::shared_ptr<engine::Template> levelItemTemplate;
  glm::vec3 uibgPos{5.09f, -2.16f, 0.f};  // backdrop prop position while shown

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void UpdateLevelItems();
  LevelItem* CreateLevelItem();
  // The focus starts on the current level's item.
  void FocusCurrentLevel();

  // The grid's scroll offset for a progress, in canvas units.
  static float ScrollOffsetFor(std::int32_t curMaxLevelId);
};
