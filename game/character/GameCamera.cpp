/*
 * Picks an orthographic size from the screen's aspect ratio and caches the world positions of the
 * four edge middles. Start measures once; Update repeats the measurement whenever the live screen
 * size differs from the stored width and height. SetCameraSize has to run before SetLeftRightPos,
 * because the edges are projected through the camera with the pixels and size it has just set. The
 * Border methods project again on each call, so they follow a camera that has moved since the last
 * measurement.
 */
#include "game/character/GameCamera.h"

#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "game/character/GameCameraTS.h"

void GameCamera::Start() {
  SetCameraSize();
  SetLeftRightPos();
}

// Desktop windows can be resized: measure again when the screen size changed.
void GameCamera::Update() {
  if (!ScreenSizeChanged()) return;
  SetCameraSize();
  SetLeftRightPos();
}

bool GameCamera::ScreenSizeChanged() const {
  return static_cast<float>(engine::Screen::width()) != width ||
         static_cast<float>(engine::Screen::height()) != height;
}

void GameCamera::SetCameraSize() {
  width = static_cast<float>(engine::Screen::width());
  height = static_cast<float>(engine::Screen::height());
  // The new width and height are already stored, so a zero-sized screen warns once and Update
  // stays quiet until the size changes again. Leaving here also keeps the division below away from
  // zero and the previous rate and cameraSize in place.
  if (width <= 0.f || height <= 0.f) {
    engine::Log::Warning("GameCamera: screen size {}x{} cannot be measured", width, height);
    return;
  }
  // The orientation decides which side is divided: 1920x1080 in Landscape and 1080x1920 in
  // Portrait both give about 1.778.
  rate = gameOrientation == GameOrientation::Portrait ? height / width : width / height;
  engine::Log::Info("{}  rate", rate);
  // The other owner measures first, so the size copied from the camera is current whichever of the
  // two components updates first after a resize.
  if (GameCameraTS* sizer = SizerOfTheSameCamera()) {
    sizer->SetCameraSize();
    sizer->SetLeftRightPos();
    cameraSize = curCamera->orthographicSize;
    return;
  }
  cameraSize = ChooseSize();
  if (curCamera) curCamera->orthographicSize = cameraSize;
}

// Sharing is decided by comparing the camera pointers. Disabled or inactive owners are skipped,
// and null means this class chooses the size itself.
GameCameraTS* GameCamera::SizerOfTheSameCamera() const {
  if (!curCamera) return nullptr;
  for (GameCameraTS* other : engine::SceneManager::Current().FindObjectsOfType<GameCameraTS>()) {
    if (other->isActiveAndEnabled() && other->curCamera.get() == curCamera.get()) return other;
  }
  return nullptr;
}

float GameCamera::ChooseSize() const {
  const bool portrait = gameOrientation == GameOrientation::Portrait;
  if (rate >= rateMax) {
    engine::Log::Info("1");
    return portrait ? sizeMax : sizeMin;
  }
  if (rate < rateMin) {
    engine::Log::Info("2");
    return portrait ? sizeMin : sizeMax;
  }
  engine::Log::Info("3 {}", rate);
  // Reached only for rateMin <= rate < rateMax, so equal limits never lead to a division by zero.
  // With the defaults 1280x800 gives rate 1.6: 9 - 0.266 / 0.436 * 4, about 6.56.
  return sizeMax - (rate - rateMin) / (rateMax - rateMin) * (sizeMax - sizeMin);
}

// Takes screen pixels, with y = 0 at the bottom edge and y = height at the top. Without a camera
// each point is the world origin.
glm::vec3 GameCamera::ScreenToWorld(float x, float y) const {
  if (!curCamera) return glm::vec3(0.f);
  return curCamera->ScreenToWorldPoint({x, y, kEdgeDepth});
}

void GameCamera::SetLeftRightPos() {
  leftCenterPos = ScreenToWorld(0.f, height / 2.f);
  rightCenterPos = ScreenToWorld(width, height / 2.f);
  topCenterPos = ScreenToWorld(width / 2.f, height);
  bottomCenterPos = ScreenToWorld(width / 2.f, 0.f);
}

float GameCamera::BorderLeftX() {
  leftCenterPos = ScreenToWorld(0.f, height / 2.f);
  return leftCenterPos.x;
}

float GameCamera::BorderRightX() {
  rightCenterPos = ScreenToWorld(width, height / 2.f);
  return rightCenterPos.x;
}

float GameCamera::BorderTopY() {
  topCenterPos = ScreenToWorld(width / 2.f, height);
  return topCenterPos.y;
}

float GameCamera::BorderBottomY() {
  bottomCenterPos = ScreenToWorld(width / 2.f, 0.f);
  return bottomCenterPos.y;
}

// The call is made for its side effect: it refreshes leftCenterPos, and the returned x is dropped.
glm::vec3 GameCamera::GetLeftCenterPos() {
  BorderLeftX();
  return leftCenterPos;
}

void GameCamera::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GameCamera, engine::Behaviour>("GameCamera")
      .Field("gameOrientation", &GameCamera::gameOrientation)
      .Field("lightCamera", &GameCamera::lightCamera)
      .Field("curCamera", &GameCamera::curCamera)
      .Field("width", &GameCamera::width)
      .Field("height", &GameCamera::height)
      .Field("rate", &GameCamera::rate)
      .Field("sizeMin", &GameCamera::sizeMin)
      .Field("sizeMax", &GameCamera::sizeMax)
      .Field("rateMin", &GameCamera::rateMin)
      .Field("rateMax", &GameCamera::rateMax)
      .Field("leftCenterPos", &GameCamera::leftCenterPos)
      .Field("rightCenterPos", &GameCamera::rightCenterPos)
      .Field("topCenterPos", &GameCamera::topCenterPos)
      .Field("bottomCenterPos", &GameCamera::bottomCenterPos)
      .Field("cameraSize", &GameCamera::cameraSize)
      .Method("SetCameraSize", &GameCamera::SetCameraSize)
      .Method("SetLeftRightPos", &GameCamera::SetLeftRightPos);
}
