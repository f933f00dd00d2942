/*
 * Drives one cell of the level select. Start hooks up the click and Init derives the markers,
 * number and isOpen from the player's progress; the click reads levelId and isOpen only when it
 * happens, so the two may run in either order and Init may be repeated. The screenshot walk is
 * independent of the cell's own level and counts in tempLevelId.
 */
#include "game/screens/LevelItem.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/screens/GameFlow.h"

namespace {

void SetMarker(const engine::Ref<engine::GameObject>& marker, bool on) {
  if (engine::GameObject* go = marker.get()) go->SetActive(on);
}

}  // namespace

void LevelItem::Start() {
  // A second Start would add a second listener, and each tap would then load the level twice.
  if (wired_) return;
  wired_ = true;
  // The listener keeps a Ref and resolves it on each click, instead of relying on a raw this
  // pointer.
  engine::Ref<LevelItem> self(this);
  if (engine::Button* b = button.get()) {
    b->onClick.AddListener([self] {
      if (LevelItem* item = self.get()) item->OnItemClick();
    });
  }
}

void LevelItem::Init(std::int32_t id) {
  levelId = id;
  GameFlow* flow = GameFlow::Current();
  // Without a flow the progress counts as 1, which leaves level 1 open as the current one and
  // locks the higher ids.
  const std::int32_t progress = flow ? flow->CurMaxLevelId() : 1;
  const bool locked = progress < id;
  SetMarker(lockObj, locked);
  SetMarker(passObj, !locked && id < progress);
  SetMarker(curObj, !locked && id == progress);
  if (engine::Text* text = levelText.get())
    text->text = locked ? std::string() : std::to_string(id);
  isOpen = !locked;
}

void LevelItem::OnItemClick() {
  if (!isOpen) return;
  if (GameFlow* flow = GameFlow::Current()) flow->LoadLevelAndPlay(levelId);
}

void LevelItem::GetScreenShotLevel() {
  GameFlow* flow = GameFlow::Current();
  if (!flow) return;
  if (!flow->GetLevelData(tempLevelId)) {
    engine::Log::Info("LevelItem.GetScreenShotLevel: walk ends, no level {}", tempLevelId);
    return;
  }
  flow->LoadLevelAndPlay(tempLevelId);
  // Advanced before the check, so no timer is started past the end. If 55 is the last level, it is
  // loaded, tempLevelId becomes 56 and the walk stops; calling the method again then only logs.
  ++tempLevelId;
  if (!flow->GetLevelData(tempLevelId)) return;  // that was the last catalogue level
  engine::Ref<LevelItem> self(this);
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
    scheduler->Invoke(this, kScreenShotInvoke, kScreenShotInterval, [self] {
      if (LevelItem* item = self.get()) item->GetScreenShotLevel();
    });
  }
}

void LevelItem::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<LevelItem, engine::Behaviour>("LevelItem")
      .Field("levelId", &LevelItem::levelId)
      .Field("button", &LevelItem::button)
      .Field("levelText", &LevelItem::levelText)
      .Field("lockObj", &LevelItem::lockObj)
      .Field("passObj", &LevelItem::passObj)
      .Field("curObj", &LevelItem::curObj)
      .Field("isOpen", &LevelItem::isOpen)
      .Field("tempLevelId", &LevelItem::tempLevelId)
      .Method("Init", &LevelItem::Init)
      .Method("GetScreenShotLevel", &LevelItem::GetScreenShotLevel);
}
