/*
 * Forwards static physics calls to the world of the current engine, which is looked up afresh on
 * each call and never kept here. Settings and layer names go through WorldFor, which warns when
 * there is no world, while overlap and ray queries go through QueryWorld, which stays silent. Each
 * call then falls back to a neutral result such as null, an empty list, -1 or a default hit, so
 * callers need no world check of their own.
 */
#include "engine/physics/Physics2D.h"

#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Settings without a world are lost, so they warn; queries simply find nothing
// (scenes without physics, such as menus, still ask the pointer raycaster).
PhysicsWorld* WorldFor(const char* what) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) Log::Warning("Physics2D.{}: no PhysicsWorld in the current engine", what);
  return w;
}
PhysicsWorld* QueryWorld() { return PhysicsWorld::Current(); }
}  // namespace

glm::vec2 Physics2D::gravity() {
  PhysicsWorld* w = WorldFor("gravity");
  return w ? w->gravity() : glm::vec2(0.f);
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  // Checked before the world lookup, so a bad vector is refused with or without a world.
  if (!SaneValue::Accept(nullptr, "Physics2D gravity", gravity)) return;
  if (PhysicsWorld* w = WorldFor("SetGravity")) w->SetGravity(gravity);
}

// Goes through the world, not layers(), because existing colliders must also be refiltered when
// the matrix changes.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = WorldFor("IgnoreLayerCollision")) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = WorldFor("GetIgnoreLayerCollision");
  // False without a world, which reads as "this pair is not ignored".
  return w && w->layers().GetIgnoreLayerCollision(a, b);
}

void Physics2D::SetLayerName(int layer, const std::string& name) {
  if (PhysicsWorld* w = WorldFor("SetLayerName")) w->layers().SetLayerName(layer, name);
}

int Physics2D::NameToLayer(const std::string& name) {
  PhysicsWorld* w = WorldFor("NameToLayer");
  return w ? w->layers().NameToLayer(name) : -1;
}

std::string Physics2D::LayerToName(int layer) {
  PhysicsWorld* w = WorldFor("LayerToName");
  return w ? w->layers().LayerToName(layer) : std::string();
}

int Physics2D::GetMask(const std::vector<std::string>& layerNames) {
  unsigned mask = 0;
  for (auto& name : layerNames) {
    int layer = NameToLayer(name);
    // Unknown names give -1, and shifting by that would be undefined. With the default names,
    // "Default" (0) and "Water" (4) give 1 | 16 = 17.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

// A radius that is not above zero turns into a point query at the centre. With several overlaps
// the result is the first one found, not the nearest.
Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapCircle(center, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                     int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

// If either side is no longer than b2_linearSlop, the world tests only the centre point.
Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapBox(center, size, angle, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                                  int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->OverlapBoxAll(center, size, angle, layerMask) : std::vector<Collider2D*>{};
}

// The world normalizes the direction, so (0, -2) with distance 5 ends 5 m below the origin. The
// default infinite distance is cut to kMaxRayDistance, and a zero direction hits nothing.
RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                int layerMask) {
  PhysicsWorld* w = QueryWorld();
  return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace engine
