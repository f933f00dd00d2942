#pragma once
// The game flow's orthographic camera owner (scene singleton). Before the first frame
// it picks the camera's orthographic size (half the visible height, world units) from
// the screen's aspect ratio and records the world positions of the middles of the four
// screen edges. When the screen size changes (a desktop window resized) both are
// measured again at the next frame; a phone's screen never changes.
//
// Landscape sizing with the defaults: ratio >= 1.77 -> 5, below 1.334 -> 9, a straight
// line between. Portrait swaps the end cases (the line is the same, so it jumps there).
//
// One rule sizes a camera: when a live GameCameraTS drives the same camera (the game
// scene's main camera has both), that one chooses the size (the levels are laid out for
// it) and this owner takes the size and the edges from the camera as sized, so
// CameraSize() and the edge points are always what is drawn.
#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/character/GameOrientation.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class GameCameraTS;

class GameCamera : public Singleton<GameCamera> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Depth in front of the camera at which the edge points are taken, world units.
  static constexpr float kEdgeDepth = 10.f;

  GameOrientation gameOrientation = GameOrientation::Landscape;
  engine::Ref<engine::Camera> lightCamera;  // a second camera; unused here
  engine::Ref<engine::Camera> curCamera;    // the game camera (orthographic)
  float width = 0.f;                        // screen pixels when measured
  float height = 0.f;
  float rate = 0.f;  // aspect ratio used for sizing
  float sizeMin = 5.f;
  float sizeMax = 9.f;
  float rateMin = 1.334f;  // at and below: the narrow size
  float rateMax = 1.77f;   // at and above: the wide size
  glm::vec3 leftCenterPos{0.f};
  glm::vec3 rightCenterPos{0.f};
  glm::vec3 topCenterPos{0.f};
  glm::vec3 bottomCenterPos{0.f};
  float cameraSize = 0.f;  // the orthographic size chosen

  void SetCameraSize();
  void SetLeftRightPos();
  // Recompute the middle of one edge from the camera now, store it, return x or y.
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY();
  float BorderBottomY();
  glm::vec3 GetLeftCenterPos();
  float CameraSize() const { return cameraSize; }

  void Start() override;
  void Update() override;

 private:
  float ChooseSize() const;
  GameCameraTS* SizerOfTheSameCamera() const;
  glm::vec3 ScreenToWorld(float x, float y) const;
  bool ScreenSizeChanged() const;
};
