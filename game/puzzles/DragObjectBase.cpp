/*
 * A press records where the object sits relative to the pointer, then a coroutine replays that
 * offset against the pointer each frame and leaves the actual movement to the subclass's Follow.
 * The camera and offset are shared between the press and the routine.
 */
#include "game/puzzles/DragObjectBase.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/NextFrame.h"
#include "game/puzzles/PrimaryPointer.h"

void DragObjectBase::Start() { curCamera.Reset(engine::Camera::main()); }

void DragObjectBase::OnPointerDown(engine::PointerEventData& eventData) {
  BeginDrag(eventData.position);
}

engine::Camera* DragObjectBase::ActiveCamera() {
  // An empty reference is looked up again here; the result can still be null, so both callers
  // check it.
  if (!curCamera) curCamera.Reset(engine::Camera::main());
  return curCamera.get();
}

void DragObjectBase::BeginDrag(glm::vec2 pointer) {
  if (!CanStartDrag()) return;
  engine::Camera* cam = ActiveCamera();
  engine::CoroutineRunner* runner = engine::CoroutineRunner::Current();
  if (!cam || !runner) {
    engine::Log::Warning("{}: drag refused, no camera or coroutine runner", gameObject()->Path());
    return;
  }
  const glm::vec3 onScreen = cam->WorldToScreenPoint(transform()->position());
  // An object at screen (300, 200) pressed at (310, 195) gives offset (-10, 5), so a pointer at
  // (400, 195) aims it at (390, 200).
  offset = glm::vec3(onScreen.x - pointer.x, onScreen.y - pointer.y, onScreen.z);
  // Two routines alive together would both call Follow with the same offset.
  if (runner->IsRunning(routine_)) runner->Stop(routine_);
  routine_ = runner->Start(this, DragRoutine());
}

engine::Coroutine DragObjectBase::DragRoutine() {
  while (PrimaryPointer::Held()) {
    engine::Camera* cam = ActiveCamera();
    if (!cam) co_return;
    const glm::vec2 pointer = PrimaryPointer::Position();
    Follow(
        cam->ScreenToWorldPoint(glm::vec3(pointer.x + offset.x, pointer.y + offset.y, offset.z)));
    co_await engine::NextFrame{};
  }
}

void DragObjectBase::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectBase, engine::Behaviour>("DragObjectBase")
      .Field("offset", &DragObjectBase::offset)
      .Field("curCamera", &DragObjectBase::curCamera);
}
