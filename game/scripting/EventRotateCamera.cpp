/*
 * Applies a gradual or an immediate rotation to the game camera. The three public methods get
 * their transform from CameraTransform, which logs the warning itself, so they just skip their
 * work on null. The camera is looked up on each call, so a replaced curCamera is followed.
 */
#include "game/scripting/EventRotateCamera.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/character/GameCamera.h"

void EventRotateCamera::RotateCamera() {
  if (engine::Transform* camera = CameraTransform()) {
    // Taking the short way means that an axis at 350 degrees reaches 10 by turning 20 forward, not
    // 340 back. rotateV3 is an end angle, not an amount to add.
    engine::Tweens::DORotate(camera, rotateV3, kTurnSeconds, engine::RotateMode::Fast);
  }
}

void EventRotateCamera::SetCameraRotate180() {
  // The handle of the RotateCamera tween is not kept, so setting the angles here does not stop a
  // turn that is still running.
  if (engine::Transform* camera = CameraTransform()) camera->SetLocalEulerAngles(V180);
}

void EventRotateCamera::SetCameraRotate0() {
  if (engine::Transform* camera = CameraTransform()) camera->SetLocalEulerAngles({0.f, 0.f, 0.f});
}

engine::Transform* EventRotateCamera::CameraTransform() {
  GameCamera* holder = GameCamera::Instance();
  engine::Camera* camera = holder ? holder->curCamera.get() : nullptr;
  if (!camera) {
    engine::Log::Warning("EventRotateCamera on '{}': GameCamera has no curCamera",
                         gameObject()->Path());
    return nullptr;
  }
  return camera->transform();
}

void EventRotateCamera::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventRotateCamera, engine::Behaviour>("EventRotateCamera")
      .Field("rotateV3", &EventRotateCamera::rotateV3)
      .Field("V180", &EventRotateCamera::V180)
      .Method("RotateCamera", &EventRotateCamera::RotateCamera)
      .Method("SetCameraRotate180", &EventRotateCamera::SetCameraRotate180)
      .Method("SetCameraRotate0", &EventRotateCamera::SetCameraRotate0);
}
