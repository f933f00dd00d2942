#include "game/puzzles/ViewEdgeWall.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Scheduler.h"
#include "game/character/GameCameraTS.h"

namespace {

// How far the view reaches along world x from its centre (the origin, as levels are
// laid out), for a view of half size (halfWidth, halfHeight) rolled by `roll` radians.
float ReachX(float halfWidth, float halfHeight, float roll) {
  return halfWidth * std::abs(std::cos(roll)) + halfHeight * std::abs(std::sin(roll));
}

}  // namespace

void ViewEdgeWall::Start() {
  if (auto* scheduler = engine::Scheduler::Current())
    scheduler->Invoke(this, "FitToView", kDelaySeconds, [this] { FitToView(); });
}

void ViewEdgeWall::FitToView() {
  GameCameraTS* cam = GameCameraTS::Instance();
  // Without the game camera (a piece loaded on its own) the wall stays as authored.
  if (!cam || !cam->curCamera.get() || cam->height <= 0.f) return;
  const engine::Camera& camera = *cam->curCamera;
  const float roll = glm::radians(camera.transform()->eulerAngles().z);
  const float halfHeight = camera.orthographicSize;
  const float reach = ReachX(halfHeight * cam->width / cam->height, halfHeight, roll) + kEdgeRoom;
  const float authoredReach = ReachX(cam->sizeMin * cam->rateMax, cam->sizeMin, roll);

  engine::Transform* wall = transform();
  const glm::vec3 centre = wall->position();
  const float scaleX = std::abs(wall->lossyScale().x);
  auto* collider = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!collider || scaleX <= 0.f) return;
  const float width = collider->size().x * scaleX;
  const float side = centre.x < 0.f ? -1.f : 1.f;
  const float inner = std::abs(centre.x) - width / 2.f;
  const float outer = inner + width;
  if (inner < 0.f) return;  // across the middle: a ceiling or a floor, not a side wall

  if (inner >= authoredReach) {
    // A boundary: out of sight at 16:9, so out of sight here too.
    if (inner >= reach) return;
    wall->SetPosition({side * (reach + width / 2.f), centre.y, centre.z});
  } else if (outer >= authoredReach) {
    // Seen reaching past the 16:9 edge: reach past this edge as well.
    if (outer >= reach) return;
    const float wider = reach - inner;
    wall->SetPosition({side * (inner + wider / 2.f), centre.y, centre.z});
    collider->set_size({wider / scaleX, collider->size().y});
    if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>())
      sprite->size.x = wider / scaleX;
  }
}

void ViewEdgeWall::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ViewEdgeWall, engine::Behaviour>("ViewEdgeWall")
      .Method("FitToView", &ViewEdgeWall::FitToView);
}
