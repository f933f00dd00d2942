/*
 * Fits the camera's orthographic size to width / height and keeps the edge middles in world units.
 * Start and a changed screen size lead through the same two steps, size first and edges second,
 * since the projection depends on the size. GameCamera may call these steps from outside when both
 * share a camera; repeating them on an unchanged screen gives the same size.
 */
#include "game/character/GameCameraTS.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

void GameCameraTS::Start() {
  SetCameraSize();
  SetLeftRightPos();
}

// Desktop windows can be resized: measure again when the screen size changed.
void GameCameraTS::Update() {
  // SetCameraSize stores the size compared here, so when GameCamera has already triggered the
  // measurement after a resize, this check finds no difference and the work is not repeated.
  if (!ScreenSizeChanged()) return;
  SetCameraSize();
  SetLeftRightPos();
}

bool GameCameraTS::ScreenSizeChanged() const {
  return static_cast<float>(engine::Screen::width()) != width ||
         static_cast<float>(engine::Screen::height()) != height;
}

void GameCameraTS::SetCameraSize() {
  width = static_cast<float>(engine::Screen::width());
  height = static_cast<float>(engine::Screen::height());
  // Stored before the check, an unusable size is reported once rather than every frame, and the
  // camera keeps the size it had.
  if (width <= 0.f || height <= 0.f) {
    engine::Log::Warning("GameCameraTS: screen size {}x{} cannot be measured", width, height);
    return;
  }
  rate = width / height;
  float size = 0.f;
  if (rate >= rateMax) {
    size = sizeMin;
  } else if (rate < rateMin) {
    size = sizeMax;
  } else {
    // The line joins both end cases without a jump: rateMin gives sizeMax and rateMax gives
    // sizeMin. With the defaults 1024x768 gives rate 1.333, so 9 - 0.333 / 0.778 * 4, about 7.29.
    size = sizeMax - (rate - rateMin) / (rateMax - rateMin) * (sizeMax - sizeMin);
  }
  if (curCamera) curCamera->orthographicSize = size;
}

glm::vec3 GameCameraTS::ScreenToWorld(float x, float y) const {
  if (!curCamera) return glm::vec3(0.f);
  return curCamera->ScreenToWorldPoint({x, y, kEdgeDepth});
}

// Only this method refreshes the top and bottom points, so BorderTopY and BorderBottomY stay at
// the last measurement even if the camera moves.
void GameCameraTS::SetLeftRightPos() {
  leftCenterPos = ScreenToWorld(0.f, height / 2.f);
  rightCenterPos = ScreenToWorld(width, height / 2.f);
  topCenterPos = ScreenToWorld(width / 2.f, height);
  bottomCenterPos = ScreenToWorld(width / 2.f, 0.f);
}

// Projected again at each call, so the value follows a moving camera.
float GameCameraTS::BorderLeftX() {
  leftCenterPos = ScreenToWorld(0.f, height / 2.f);
  return leftCenterPos.x;
}

float GameCameraTS::BorderRightX() {
  rightCenterPos = ScreenToWorld(width, height / 2.f);
  return rightCenterPos.x;
}

void GameCameraTS::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GameCameraTS, engine::Behaviour>("GameCameraTS")
      .Field("cvc", &GameCameraTS::cvc)
      .Field("lightCamera", &GameCameraTS::lightCamera)
      .Field("curCamera", &GameCameraTS::curCamera)
      .Field("width", &GameCameraTS::width)
      .Field("height", &GameCameraTS::height)
      .Field("rate", &GameCameraTS::rate)
      .Field("sizeMin", &GameCameraTS::sizeMin)
      .Field("sizeMax", &GameCameraTS::sizeMax)
      .Field("rateMin", &GameCameraTS::rateMin)
      .Field("rateMax", &GameCameraTS::rateMax)
      .Field("leftCenterPos", &GameCameraTS::leftCenterPos)
      .Field("rightCenterPos", &GameCameraTS::rightCenterPos)
      .Field("topCenterPos", &GameCameraTS::topCenterPos)
      .Field("bottomCenterPos", &GameCameraTS::bottomCenterPos)
      .Method("SetCameraSize", &GameCameraTS::SetCameraSize)
      .Method("SetLeftRightPos", &GameCameraTS::SetLeftRightPos);
}
