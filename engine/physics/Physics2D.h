#pragma once
// Static access to the current engine's PhysicsWorld, for game code. Without a world
// the queries find nothing, and settings are ignored and names read as unknown (with
// a logged warning). Layer masks are 32-bit: bit L selects layer L; kAllLayers selects all.
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int kAllLayers = PhysicsLayers::kAllLayers;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static glm::vec2 gravity();
  static void SetGravity(glm::vec2 gravity);

  // Collision matrix (symmetric), layers 0..31.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Layer names; the game fills them from its settings at start-up.
  static void SetLayerName(int layer, const std::string& name);
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  // Mask of the named layers (unknown names are skipped).
  static int GetMask(const std::vector<std::string>& layerNames);

  // Queries include triggers and see transforms moved since the last step.
  static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(glm::vec2 center, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                                   int layerMask = kAllLayers);
  // `size` is the full width and height (metres); `angle` in degrees.
  static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angle,
                                int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                                int layerMask = kAllLayers);
  // Nearest hit within `distance` metres; colliders containing the origin are not hit.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                              int layerMask = kAllLayers);
};

}  // namespace engine
