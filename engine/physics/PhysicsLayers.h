#pragma once
// The game's 32 object layers, their names, and which pairs collide.
//
// Box2D filters by 16-bit categories. Layer L in 0..15 owns category bit (1 << L) and
// its mask holds the bit of every layer it collides with, so the collision matrix is
// exact. Layers 16..31 have no category: a collider on one of them is refused (logged
// with the object's path) rather than silently sharing a category with another layer.
// Layer masks of queries are 32-bit and test the object's layer itself, so queries
// see every layer that has colliders.
#include <box2d/b2_fixture.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kCategoryLayers = 16;
  static constexpr int kAllLayers = -1;

  PhysicsLayers();

  static bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }
  static bool HasCategory(int layer) { return layer >= 0 && layer < kCategoryLayers; }
  static bool InMask(int layer, int layerMask) {
    return IsValid(layer) && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
  }

  // Symmetric; both layers must be in 0..31 (others are ignored with a logged error).
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Names are "" unless set; the defaults name layer 0 "Default".
  void SetLayerName(int layer, const std::string& name);
  std::string LayerToName(int layer) const;
  // -1 for unknown names.
  int NameToLayer(const std::string& name) const;

  // Box2D filter for a collider on `layer`; call only for layers with a category.
  b2Filter FilterFor(int layer) const;

 private:
  std::array<std::uint32_t, kLayerCount> collides_{};  // bit b of row a: a and b collide
  std::array<std::string, kLayerCount> names_{};
};

}  // namespace engine
