/*
 * Fills, scrolls and opens the level select. Show first sets the backdrop, then lets
 * UpdateLevelItems create or refresh one item per catalogue record, then points the focus at the
 * current level, and only then shows the panel. The focus step reads levelItems, so on the first
 * show it would find nothing if it ran before the items are made. Items and records are matched by
 * position in their lists, and progress is read from the flow each time.
 */
#include "game/screens/LevelPanel.h"

#include <algorithm>
#include <string>

#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "game/screens/GameFlow.h"
#include "game/screens/ScreenChannel.h"
#include "ui/PanelFocus.h"

void LevelPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
  // A template already assigned is kept. If this load fails, CreateLevelItem tries again when it
  // needs the template.
  if (!levelItemTemplate)
    levelItemTemplate = engine::Resources::Load<engine::Template>(kLevelItemTemplate);
}

void LevelPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (engine::Button* main = buttonMain.get()) {
    main->onClick.AddListener([] {
      if (GameFlow* flow = GameFlow::Current()) flow->ShowStartPanel();
    });
  }
  if (engine::Button* more = buttonMore.get()) {
    more->onClick.AddListener([] { Util::MoreGame(); });
    // No more-games page on this channel: the button would do nothing.
    if (ScreenChannel::Current() == EChannelType::GooglePlay || Util::MoreGameUrl().empty()) {
      more->gameObject()->SetActive(false);
    }
  }
}

void LevelPanel::Show() {
  if (GameFlow* flow = GameFlow::Current()) flow->ShowUIBG(true, EUIAnimationState::Down, uibgPos);
  UpdateLevelItems();
  // Runs before the base's Show, so firstButton is already set when the panel opens.
  FocusCurrentLevel();
  BasePanelUI::Show();
}

// The keys and the pad start on the level the player is at (the last when all are done).
void LevelPanel::FocusCurrentLevel() {
  GameFlow* flow = GameFlow::Current();
  auto* focus = gameObject()->GetComponent<PanelFocus>();
  // The empty check is also needed by the clamp below, whose upper bound would otherwise be 0,
  // under its lower bound of 1, which std::clamp does not allow.
  if (!flow || !focus || levelItems.empty()) return;
  // Turns the progress, counted from 1, into a list index. With 55 items, progress 7 gives index
  // 6, progress 56 is held at 55 and gives index 54, and progress 0 gives index 0. This takes
  // level ids to run from 1 in list order.
  const auto index = static_cast<std::size_t>(
      std::clamp<std::int32_t>(flow->CurMaxLevelId(), 1,
                               static_cast<std::int32_t>(levelItems.size())) -
      1);
  if (LevelItem* item = levelItems[index].get()) focus->firstButton = item->button;
}

void LevelPanel::UpdateLevelItems() {
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  const auto& records = flow->LevelDatas();
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Only positions without an item yet get a new one, so later shows reuse the list, and a
    // catalogue that has grown adds just the missing items.
    if (i >= levelItems.size()) {
      LevelItem* made = CreateLevelItem();
      // A failed creation ends the whole update: later records get no item and the scroll position
      // stays as it was.
      if (!made) return;
      levelItems.emplace_back(made);
    }
    if (LevelItem* item = levelItems[i].get()) {
      item->Init(records[i].id);
      // One name per level, so an item can be found by path (Grid/Level55).
      item->gameObject()->set_name("Level" + std::to_string(records[i].id));
    }
  }
  if (engine::RectTransform* grid = rectGridTsf.get()) {
    grid->SetAnchoredPosition({0.f, ScrollOffsetFor(flow->CurMaxLevelId())});
  }
}

LevelItem* LevelPanel::CreateLevelItem() {
  if (!levelItemTemplate)
    levelItemTemplate = engine::Resources::Load<engine::Template>(kLevelItemTemplate);
  if (!levelItemTemplate) {
    engine::Log::Error("LevelPanel: item template '{}' could not be loaded", kLevelItemTemplate);
    return nullptr;
  }
  engine::GameObject* itemObject = levelItemTemplate->Instantiate(gridTsf.get());
  if (!itemObject) return nullptr;
  itemObject->transform()->SetLocalScale({1.f, 1.f, 1.f});
  itemObject->SetActive(true);
  LevelItem* item = itemObject->GetComponent<LevelItem>();
  if (!item)
    engine::Log::Error("LevelPanel: template '{}' has no LevelItem on its root",
                       kLevelItemTemplate);
  return item;
}

// The division is done on integers before the cast, so the offset moves in whole rows. Progress 30
// gives 0, 31 to 34 give 0 * 110 + 110 = 110, and 35 gives 1 * 110 + 110 = 220. Casting first
// would leave the grid between two rows.
float LevelPanel::ScrollOffsetFor(std::int32_t curMaxLevelId) {
  if (curMaxLevelId <= kUnscrolledProgress) return 0.f;
  return static_cast<float>((curMaxLevelId - kUnscrolledProgress) / kItemsPerRow) * kRowPitch +
         kRowPitch;
}

void LevelPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LevelPanel, BasePanelUI>("LevelPanel")
      .Field("buttonMain", &LevelPanel::buttonMain)
      .Field("buttonMore", &LevelPanel::buttonMore)
      .Field("gridTsf", &LevelPanel::gridTsf)
      .Field("rectGridTsf", &LevelPanel::rectGridTsf)
      .Field("levelItems", &LevelPanel::levelItems)
      .Field("levelItemTemplate", &LevelPanel::levelItemTemplate)
      .Field("uibgPos", &LevelPanel::uibgPos)
      .Method("UpdateLevelItems", &LevelPanel::UpdateLevelItems);
}
