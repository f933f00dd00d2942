#pragma once
// Finds world colliders under a screen point: the point goes through the camera
// (a chosen one, else Camera::main()) into the world and Physics2D::OverlapPoint
// collects the colliders there (triggers included), on the layers both the mask and
// the camera's culling mask allow. Results are top-most first as drawn: colliders
// whose object has a world renderer by sorting layer, sorting order, then nearness
// to the camera; colliders without a renderer after them.
//
//   events.AddOwnedRaycaster(std::make_unique<WorldPointerRaycaster>());
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/IPointerRaycaster.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Camera;
class Collider2D;

class WorldPointerRaycaster : public IPointerRaycaster {
 public:
  static constexpr int kAllLayers = -1;

  explicit WorldPointerRaycaster(int layerMask = kAllLayers) : layerMask_(layerMask) {}

  int priority() const override { return kWorldPriority; }
  void Raycast(glm::vec2 screenPosition, std::vector<RaycastResult>& out) override;

  // Null: Camera::main() at each raycast.
  void SetCamera(Camera* camera) { camera_.Reset(camera); }
  int layerMask() const { return layerMask_; }
  void set_layerMask(int mask) { layerMask_ = mask; }

 private:
  Camera* ActiveCamera() const;

  Ref<Camera> camera_;
  int layerMask_ = kAllLayers;
};

}  // namespace engine
