/*
 * Holds the collision matrix as one 32-bit row per layer, next to the layer names. Every pair
 * collides at first; edits write both rows of a pair, and FilterFor turns a row into a Box2D
 * filter.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/log/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
  collides_.fill(0xFFFFFFFFu);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!IsValid(a) || !IsValid(b)) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers {} and {} must lie in 0..31", a, b);
    return;
  }
  auto set = [ignore](std::uint32_t& row, int bit) {
    if (ignore) {
      // Ignoring layers 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
      row &= ~(1u << bit);
    } else {
      row |= 1u << bit;
    }
  };
  set(collides_[a], b);
  set(collides_[b], a);
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const {
  if (!IsValid(a) || !IsValid(b)) return false;
  return ((collides_[a] >> b) & 1u) == 0;
}

void PhysicsLayers::SetLayerName(int layer, const std::string& name) {
  if (!IsValid(layer)) {
    Log::Error("Physics2D.SetLayerName: layer {} ('{}') must lie in 0..31", layer, name);
    return;
  }
  names_[layer] = name;
}

std::string PhysicsLayers::LayerToName(int layer) const {
  return IsValid(layer) ? names_[layer] : std::string();
}

int PhysicsLayers::NameToLayer(const std::string& name) const {
  // Unnamed layers hold empty strings, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

b2Filter PhysicsLayers::FilterFor(int layer) const {
  b2Filter f;
  // The cast keeps 16 bits, so layer 16 or above would get category 0.
  f.categoryBits = static_cast<uint16>(1u << layer);
  f.maskBits = static_cast<uint16>(collides_[layer] & 0xFFFFu);
  f.groupIndex = 0;
  return f;
}

}  // namespace engine
