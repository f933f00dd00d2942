/*
 * Checks how a screen position finds colliders in the world and how a tap on one becomes a click.
 * The fixture sets up a screen, physics and a main camera, and its helpers place boxes and turn
 * world points into pixels. The first tests call the raycaster directly and compare the hit
 * objects in order; the last one sends a tap through InputSystem and EventSystem to the component
 * on the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WorldPointerRaycaster.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"

using namespace engine;

namespace {

// Draws nothing; it exists to give a box a sortingOrder, by which hits are ordered.
class Drawn : public WorldRenderer {
 public:
  void Draw(Renderer&, const Camera&) override {}
};

class Clicks : public Behaviour {
 public:
  std::vector<glm::vec3> at;
  // Declares that this component takes pointer events; the click test depends on the event system
  // reaching OnPointerClick.
  bool HandlesPointerEvents() const override { return true; }
  void OnPointerClick(PointerEventData& d) override {
    EXPECT_TRUE(d.hasWorldPosition);
    at.push_back(d.worldPosition);
  }
};

// Camera at the origin looking at the world: 1920 x 1080 px, 10 units tall, so the
// screen centre is (0, 0) and 108 px make one unit.
class WorldPointerRaycasterTest : public ::testing::Test {
 protected:
  WorldPointerRaycasterTest() {
    Screen::SetSize(1920, 1080, 96.f);
    engine.Add<PhysicsWorld>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    cam->AddComponent<Camera>();
  }
  // Each box is 2 x 2 units, so it reaches one unit to every side of its centre. With drawn false
  // it gets a collider but no renderer, and sortingOrder is ignored.
  GameObject* Box(const std::string& name, glm::vec2 at, int sortingOrder, bool drawn) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition({at.x, at.y, 0.f});
    g->AddComponent<BoxCollider2D>()->set_size({2.f, 2.f});
    if (drawn) g->AddComponent<Drawn>()->sortingOrder = sortingOrder;
    return g;
  }
  // World (2.5, 1.5) becomes (960 + 270, 540 + 162) = (1230, 702).
  static glm::vec2 ScreenOf(glm::vec2 world) { return glm::vec2(960.f, 540.f) + world * 108.f; }
  std::vector<GameObject*> Hits(glm::vec2 world) {
    std::vector<RaycastResult> out;
    caster.Raycast(ScreenOf(world), out);
    std::vector<GameObject*> objects;
    for (auto& r : out) objects.push_back(r.gameObject.get());
    return objects;
  }

  Engine engine;
  WorldPointerRaycaster caster;
};

TEST_F(WorldPointerRaycasterTest, OrdersOverlappingCollidersAsDrawn) {
  GameObject* bare = Box("Bare", {0.f, 0.f}, 0, false);
  GameObject* low = Box("Low", {0.5f, 0.f}, 1, true);
  GameObject* high = Box("High", {-0.5f, 0.f}, 5, true);
  // The origin lies in all three boxes. The highest sortingOrder comes first, 5 before 1, and the
  // box without a renderer comes last.
  EXPECT_EQ(Hits({0.f, 0.f}), (std::vector<GameObject*>{high, low, bare}));
  // Low spans x from -0.5 to 1.5, while Bare ends at 1 and High at 0.5, so only Low contains 1.3.
  EXPECT_EQ(Hits({1.3f, 0.f}), (std::vector<GameObject*>{low}));
  EXPECT_TRUE(Hits({4.f, 4.f}).empty());
}

TEST_F(WorldPointerRaycasterTest, LayerMaskAndMissingCameraFindNothing) {
  GameObject* box = Box("Box", {0.f, 0.f}, 0, true);
  box->set_layer(3);
  // Clears only the bit of layer 3, so every other layer would still be hit.
  caster.set_layerMask(~(1 << 3));
  EXPECT_TRUE(Hits({0.f, 0.f}).empty());
  caster.set_layerMask(WorldPointerRaycaster::kAllLayers);
  EXPECT_EQ(Hits({0.f, 0.f}).size(), 1u);
  // Without an enabled main camera a screen point can't be turned into a world point, so the
  // result is empty even though the mask lets the box through.
  Camera::main()->set_enabled(false);
  EXPECT_TRUE(Hits({0.f, 0.f}).empty());
}

TEST_F(WorldPointerRaycasterTest, TapOnAWorldObjectClicksItWithItsWorldPosition) {
  auto& input = engine.Add<InputSystem>();
  auto& events = engine.Add<EventSystem>(input);
  events.AddOwnedRaycaster(std::make_unique<WorldPointerRaycaster>());
  auto* clicks = Box("Lever", {2.f, 1.f}, 0, true)->AddComponent<Clicks>();
  glm::vec2 at = ScreenOf({2.5f, 1.5f});
  input.InjectPointer(0, TouchPhase::Began, at);
  // Press and release at the same spot within one step must still make exactly one click.
  input.InjectPointer(0, TouchPhase::Ended, at);
  engine.Step(1.f / 30);
  ASSERT_EQ(clicks->at.size(), 1u);
  // Compared with a tolerance because the point went from world units to pixels and back in
  // floats.
  EXPECT_NEAR(clicks->at[0].x, 2.5f, 1e-3f);
  EXPECT_NEAR(clicks->at[0].y, 1.5f, 1e-3f);
}

}  // namespace
