#pragma once
// An ice piece that melts under a held pointer: a press on its collider starts a
// count of whole seconds (AddTime once a second, game time); at needTime the count
// stops and triggerEvent fires. Releasing the pointer (or ClearTime) sets the count
// back to 0 and cancels the pending second, so a release at 4.9 s fires nothing and
// the next press starts from 0. After firing, curTime stays at needTime until then.
// Progress: stage i of stageList (say, cracks drawn over the block) shows once i + 1
// seconds have been counted; a release or ClearTime hides them all again.
#include <cstdint>
#include <vector>

#include "engine/hooks/VoidEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class L_3IceItem : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kTickSeconds = 1.f;

  std::int32_t needTime = 5;  // seconds
  std::int32_t curTime = 0;   // whole seconds held
  engine::VoidEvent triggerEvent;
  std::vector<engine::Ref<engine::GameObject>> stageList;
  bool isPress = false;

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void Press();
  void Release();
  void AddTime();
  void ClearTime();

 private:
  // Stage i shown while curTime > i.
  void ShowStages();
};
