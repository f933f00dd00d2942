#pragma once
// A lighter camera owner (scene singleton) without orientation: sizes the camera from
// width / height (defaults: ratio >= 1.778 -> 5, below 1 -> 9, a straight line between)
// and records the edge middles, before the first frame and again after a screen
// resize. Props that stick to a screen edge read its borders; BorderTopY and
// BorderBottomY return the stored values without recomputing.
#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/character/FollowCamera.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class GameCameraTS : public Singleton<GameCameraTS> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kEdgeDepth = 10.f;

  engine::Ref<FollowCamera> cvc;  // the scene's follow camera; unused here
  engine::Ref<engine::Camera> lightCamera;
  engine::Ref<engine::Camera> curCamera;
  float width = 0.f;
  float height = 0.f;
  float rate = 0.f;
  float sizeMin = 5.f;
  float sizeMax = 9.f;
  float rateMin = 1.f;
  float rateMax = 1.778f;
  glm::vec3 leftCenterPos{0.f};
  glm::vec3 rightCenterPos{0.f};
  glm::vec3 topCenterPos{0.f};
  glm::vec3 bottomCenterPos{0.f};

  void SetCameraSize();
  void SetLeftRightPos();
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY() const { return topCenterPos.y; }
  float BorderBottomY() const { return bottomCenterPos.y; }

  void Start() override;
  void Update() override;

 private:
  glm::vec3 ScreenToWorld(float x, float y) const;
  bool ScreenSizeChanged() const;
};
