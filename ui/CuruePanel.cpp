/*
 * Fills a list of random values and mirrors it in a row of bar objects. The values must exist
 * before CreateBars, which makes one item for each; afterwards UpdateBars only rewrites the
 * existing items.
 */
#include "ui/CuruePanel.h"

#include "core/Util.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "ui/CurueItem.h"

void CuruePanel::Start() {
  FillValues(1, 9);
  CreateBars();
}

void CuruePanel::Update() {
  if (engine::Input::GetKeyDown("U")) {
    FillValues(0, 1);
    UpdateBars();
  }
  if (engine::Input::GetKeyDown("F9")) {
    if (engine::GameObject* root = chartRoot.get()) root->SetActive(!root->activeSelf());
  }
}

void CuruePanel::FillValues(int minAdd, int maxAdd) {
  valueList.clear();
  for (int i = 0; i < kValueCount; ++i) {
    // The upper bound of Range is exclusive, hence the + 1: for 1 and 9 the last value, i = 99,
    // lies between 100 and 108.
    valueList.push_back(static_cast<float>(i + random_.Range(minAdd, maxAdd + 1)));
  }
}

void CuruePanel::CreateBars() {
  engine::GameObject* itemTemplate = itemObj.get();
  engine::GridLayoutGroup* layout = grid.get();
  if (!itemTemplate || !layout) return;
  // Appends without clearing items, so it is meant to run once.
  for (std::size_t i = 0; i < valueList.size(); ++i) {
    if (CurueItem* item =
            Util::CreateItem<CurueItem>(itemTemplate, layout->gameObject()->transform())) {
      items.emplace_back(item);
    }
  }
  UpdateBars();
}

void CuruePanel::UpdateBars() {
  // Item i shows value i, so the lists must match. With times at 3, a value of 108 gives a bar of
  // 324 units.
  if (items.size() != valueList.size()) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (CurueItem* item = items[i].get())
      item->SetBar(static_cast<int>(i) + 1, times * valueList[i], barColor);
  }
}

void CuruePanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<CuruePanel, engine::Behaviour>("CuruePanel")
      .Field("times", &CuruePanel::times)
      .Field("barColor", &CuruePanel::barColor)
      .Field("grid", &CuruePanel::grid)
      .Field("itemObj", &CuruePanel::itemObj)
      .Field("chartRoot", &CuruePanel::chartRoot);
}
