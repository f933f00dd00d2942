/*
 * Moves its object onto a camera border after a short delay. Start only queues the move;
 * SetPosition does it and can also be called by its registered name.
 */
#include "game/puzzles/AdjustPosition.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "game/character/GameCameraTS.h"

void AdjustPosition::Start() {
  // Without a current scheduler nothing is queued and the object stays where it is.
  if (auto* scheduler = engine::Scheduler::Current())
    scheduler->Invoke(this, "SetPosition", kDelaySeconds, [this] { SetPosition(); });
}

void AdjustPosition::SetPosition() {
  GameCameraTS* cam = GameCameraTS::Instance();
  if (!cam) {
    engine::Log::Error("{}: AdjustPosition found no GameCameraTS", gameObject()->Path());
    return;
  }
  const glm::vec3 own = transform()->position();
  glm::vec2 pinned{own.x, own.y};
  switch (ePosition) {
    case EAdjustPosition::TOP:
      pinned.y = cam->BorderTopY();
      break;
    case EAdjustPosition::BOTTOM:
      pinned.y = cam->BorderBottomY();
      break;
    case EAdjustPosition::LEFT:
      pinned.x = cam->BorderLeftX();
      break;
    case EAdjustPosition::RIGHT:
      pinned.x = cam->BorderRightX();
      break;
  }
  // The axis the edge does not set starts from the object's own value: at (3, 1), TOP with a
  // border of 5 and offset (0, -1, 0) ends at (3, 4). A second call adds the offset to the kept
  // axis and z once more.
  transform()->SetPosition({pinned.x + offset.x, pinned.y + offset.y, own.z + offset.z});
}

void AdjustPosition::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<AdjustPosition, engine::Behaviour>("AdjustPosition")
      .Field("ePosition", &AdjustPosition::ePosition)
      .Field("offset", &AdjustPosition::offset)
      .Method("SetPosition", &AdjustPosition::SetPosition);
}
