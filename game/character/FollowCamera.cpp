#include "game/character/FollowCamera.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/character/CameraConfiner.h"

namespace {

// Clamps a view centre so that a view of the given half extent stays inside [lo, hi];
// a view wider than the range is centred on it.
float ClampAxis(float centre, float halfExtent, float lo, float hi) {
  if (hi - lo <= 2.f * halfExtent) return (lo + hi) * 0.5f;
  return std::clamp(centre, lo + halfExtent, hi - halfExtent);
}

}  // namespace

void FollowCamera::LateUpdate() { Follow(); }

void FollowCamera::Follow() {
  if (!target) return;
  const glm::vec3 aim = target->position();
  glm::vec3 pos = transform()->position();
  pos.x = aim.x;
  pos.y = aim.y;
  if (confiner) {
    glm::vec2 half(0.f);
    if (auto* camera = GetComponent<engine::Camera>()) {
      half.y = camera->orthographicSize;
      half.x = camera->orthographicSize * camera->aspect();
    }
    const CameraConfiner::Bounds bounds = confiner->WorldBounds();
    pos.x = ClampAxis(pos.x, half.x, bounds.min.x, bounds.max.x);
    pos.y = ClampAxis(pos.y, half.y, bounds.min.y, bounds.max.y);
  }
  transform()->SetPosition(pos);
}

void FollowCamera::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<FollowCamera, engine::Behaviour>("FollowCamera")
      .Field("target", &FollowCamera::target)
      .Field("confiner", &FollowCamera::confiner)
      .Method("Follow", &FollowCamera::Follow);
}
