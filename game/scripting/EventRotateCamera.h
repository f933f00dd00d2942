#pragma once
// Turns the game camera (GameCamera's curCamera): RotateCamera tweens its rotation to
// the Euler angles rotateV3 (degrees) over 2 s, each axis the short way;
// SetCameraRotate180 sets its local rotation to V180 at once (upside down with the
// default); SetCameraRotate0 sets it upright at once. Without a camera: a warning.
#include <glm/vec3.hpp>

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;
class Transform;
}  // namespace engine

class EventRotateCamera : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kTurnSeconds = 2.f;

  glm::vec3 rotateV3{0.f};          // degrees
  glm::vec3 V180{0.f, 0.f, 180.f};  // degrees

  void RotateCamera();
  void SetCameraRotate180();
  void SetCameraRotate0();

 private:
  engine::Transform* CameraTransform();
};
