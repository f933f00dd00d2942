#pragma once
// A visible countdown in whole seconds. StartTimer shows delayTime at once, then one
// less every second (game time), each with the CountDown tick; the call that shows 0
// also fires timeOutEvent and ends the count (delayTime 3: 3, 2, 1, 0 at 0, 1, 2, 3 s).
// cdRoot is shown from StartTimer until ClearTimer, which stops the count without
// resetting it; the next StartTimer starts from delayTime again.
#include <cstdint>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class MoreTime : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kTickSeconds = 1.f;

  std::int32_t delayTime = 0;  // seconds
  std::int32_t curTime = 0;    // the number shown next
  engine::VoidEvent timeOutEvent;
  engine::Ref<engine::GameObject> cdRoot;  // the countdown's display
  engine::Ref<engine::TextMesh> cdText;    // its seconds

  void StartTimer();
  // One tick: show and sound curTime while it is >= 0, count down, time out below 0.
  void TriggerEvent();
  void ClearTimer();
};
