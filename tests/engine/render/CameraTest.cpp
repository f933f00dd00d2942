#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const std::string& name, glm::vec3 position, float rollDegrees, float size) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    g->transform()->SetEulerAngles({0.f, 0.f, rollDegrees});
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->SetTargetSize({1920, 1080});
    return cam;
  }
  Engine engine;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct RollCase {
  float roll;          // degrees about z
  float size;          // orthographic size
  glm::vec3 offset;    // world point relative to the camera
  glm::vec3 expected;  // screen point (1920 x 1080, origin bottom-left)
};

TEST_F(CameraTest, WorldToScreenAndBackUnderRoll) {
  // 1080 px show 2*size units: size 5 -> 108 px per unit, size 2.5 -> 216.
  const RollCase cases[] = {
      {0.f, 5.f, {1.f, 0.f, 10.f}, {960.f + 108.f, 540.f, 10.f}},
      {0.f, 5.f, {0.f, 1.f, 10.f}, {960.f, 540.f + 108.f, 10.f}},
      {0.f, 2.5f, {-2.f, 1.f, 4.f}, {960.f - 432.f, 540.f + 216.f, 4.f}},
      // Rolled 90 degrees counter-clockwise: the camera's right is world up.
      {90.f, 5.f, {0.f, 1.f, 10.f}, {960.f + 108.f, 540.f, 10.f}},
      {90.f, 5.f, {1.f, 0.f, 10.f}, {960.f, 540.f - 108.f, 10.f}},
      // Upside down: world up shows down, world right shows left.
      {180.f, 5.f, {0.f, 1.f, 10.f}, {960.f, 540.f - 108.f, 10.f}},
      {180.f, 2.5f, {1.f, 2.f, 10.f}, {960.f - 216.f, 540.f - 432.f, 10.f}},
  };
  const glm::vec3 cameraPosition{3.f, -2.f, -10.f};
  for (const RollCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll << " size " << c.size);
    Camera* cam = MakeCamera("Cam", cameraPosition, c.roll, c.size);
    glm::vec3 world = cameraPosition + c.offset;
    glm::vec3 screen = cam->WorldToScreenPoint(world);
    ExpectNear(screen, c.expected, 1e-3f);
    ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-4f);
    // Any screen point comes back to itself through the world.
    glm::vec3 corner{17.f, 1001.f, 3.f};
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(corner)), corner, 1e-2f);
    cam->gameObject()->SetActive(false);
  }
}

TEST_F(CameraTest, AspectFollowsTheTargetSize) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10}, 0.f, 5.f);
  EXPECT_NEAR(cam->aspect(), 16.f / 9.f, 1e-5f);
  // Height fixes the scale: the right edge is at aspect * size world units.
  EXPECT_NEAR(cam->ScreenToWorldPoint({1920.f, 540.f, 10.f}).x, 5.f * 16.f / 9.f, 1e-4f);
  cam->SetTargetSize({1024, 768});
  EXPECT_NEAR(cam->aspect(), 4.f / 3.f, 1e-5f);
  EXPECT_EQ(cam->pixelWidth(), 1024);
  EXPECT_NEAR(cam->ScreenToWorldPoint({1024.f, 384.f, 10.f}).x, 5.f * 4.f / 3.f, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  Camera* first = MakeCamera("First", {0, 0, -10}, 0.f, 5.f);
  Camera* tagged = MakeCamera("Tagged", {0, 0, -10}, 0.f, 5.f);
  EXPECT_EQ(Camera::main(), first);
  tagged->gameObject()->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->set_enabled(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasListInDepthOrder) {
  Camera* front = MakeCamera("Front", {0, 0, -10}, 0.f, 5.f);
  Camera* back = MakeCamera("Back", {0, 0, -10}, 0.f, 5.f);
  front->depth = 1.f;
  back->depth = -1.f;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, front}));
}

}  // namespace
