#pragma once
// A small follow camera: while enabled, every LateUpdate it puts this object's x and y
// on the target's (z kept) and, with a confiner, keeps the camera's view inside the
// confiner's bounds (a view larger than the bounds is centred on them). The view size
// comes from the Camera on this object (orthographic size and screen aspect); without
// one the centre point itself is kept inside.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class CameraConfiner;

class FollowCamera : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Transform> target;  // followed object; nothing happens without
  engine::Ref<CameraConfiner> confiner;   // optional boundary

  // One follow step now (also what LateUpdate does while enabled).
  void Follow();

  void LateUpdate() override;
};
