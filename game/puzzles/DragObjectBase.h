#pragma once
// Common part of the pointer drags (DragObject, DragObjectY, DragObjectAdvance): the
// press on the object's 2D collider starts a routine that, once per frame while the
// primary pointer is held, turns the pointer (plus the offset taken at the press)
// back into a world point at the object's screen depth and hands it to Follow.
//
// The offset keeps the object from jumping to the pointer: offset.xy is the object's
// screen position minus the pointer's at the press (pixels), offset.z the object's
// depth in front of the camera (world units). The first step runs in the press frame;
// the routine ends in the first frame the primary pointer is no longer held. A new
// press replaces a routine still running. curCamera is Camera::main() at Start.
#include <glm/glm.hpp>

#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Coroutine.h"
#include "engine/time/CoroutineHandle.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class DragObjectBase : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 offset{0.f};
  engine::Ref<engine::Camera> curCamera;

  void Start() override;
  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData& eventData) override;

  // Starts a drag as a press at `pointer` (pixels) would.
  void BeginDrag(glm::vec2 pointer);

 protected:
  // False refuses the press (no routine).
  virtual bool CanStartDrag() const { return true; }
  // Moves the object for the world point under pointer + offset.
  virtual void Follow(const glm::vec3& world) = 0;

 private:
  engine::Coroutine DragRoutine();
  engine::Camera* ActiveCamera();
  engine::CoroutineHandle routine_;
};
