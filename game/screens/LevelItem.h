#pragma once
// One item of the level-select grid: a number with three state markers.
//   Init(id) with progress p: id > p locked (lock marker, no number, not open);
//   otherwise number shown, passed marker when id < p, current marker when id == p.
// A tap on an open item loads its level with the play screen; a locked one does nothing.
// GetScreenShotLevel: a developer walk that loads level tempLevelId, then every 2 s
// the next one, and stops after the last catalogue level (never loads an id without
// a record).
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class TypeRegistry;
class Button;
class Text;
}  // namespace engine

class LevelItem : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kScreenShotInterval = 2.f;  // seconds between levels of the walk
  static constexpr const char* kScreenShotInvoke = "GetScreenShotLevel";

  std::int32_t levelId = 0;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> passObj;
  engine::Ref<engine::GameObject> curObj;
  bool isOpen = false;
  std::int32_t tempLevelId = 1;

  void Start() override;
  void Init(std::int32_t id);
  void OnItemClick();
  void GetScreenShotLevel();

 private:
  bool wired_ = false;
};
