/*
 * Tests the order in which renderers are drawn, back to front, and which ones are left out. The
 * fixture sets three sorting layers and a camera; each test adds renderers and compares the names
 * from CollectDrawOrder with the expected list. No frame is stepped or drawn.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  DrawOrderTest() : render(engine.Add<RenderSystem>(RenderSettings{.width = 64, .height = 36})) {
    render.SetSortingLayers({"Background", "Default", "Foreground"});
    GameObject* g = GameObject::Create("Camera");
    g->transform()->SetPosition({0, 0, -10});
    camera = g->AddComponent<Camera>();
  }
  SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, float z) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition({0, 0, z});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (WorldRenderer* r : render.CollectDrawOrder(engine.scenes(), *camera))
      names.push_back(r->gameObject()->name());
    return names;
  }

  Engine engine;
  // Refers to the system that engine.Add returns, so engine must stay declared first: members are
  // initialised in declaration order.
  RenderSystem& render;
  Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, LayerThenOrderThenDistance) {
  Add("FrontLayerLowOrder", "Foreground", -5, 5.f);
  Add("DefaultHighOrder", "Default", 10, 0.f);
  Add("BackLayer", "Background", 100, -5.f);
  Add("DefaultNear", "Default", 0, -1.f);
  Add("DefaultFar", "Default", 0, 3.f);
  // Layer outranks order: 100 in Background still comes first and -5 in Foreground last. Within
  // Default, order 0 precedes 10, and at equal order the farther one is first: from the camera at
  // z -10, z 3 is 13 away and z -1 is 9.
  EXPECT_EQ(Order(), (Names{"BackLayer", "DefaultFar", "DefaultNear", "DefaultHighOrder",
                            "FrontLayerLowOrder"}));
}

TEST_F(DrawOrderTest, DistanceIsMeasuredAlongTheCameraView) {
  // A camera turned to look along -z sees the world from the other side.
  camera->transform()->SetEulerAngles({0.f, 180.f, 0.f});
  camera->transform()->SetPosition({0, 0, 10});
  Add("LowZ", "Default", 0, -3.f);
  Add("HighZ", "Default", 0, 3.f);
  // From z 10, LowZ is 13 away and HighZ 7; sorting by plain z would give the reverse.
  EXPECT_EQ(Order(), (Names{"LowZ", "HighZ"}));
}

TEST_F(DrawOrderTest, DisabledInactiveAndCulledRenderersAreLeftOut) {
  Add("Shown", "Default", 0, 0.f);
  Add("Disabled", "Default", 0, 0.f)->set_enabled(false);
  Add("Inactive", "Default", 0, 0.f)->gameObject()->SetActive(false);
  SpriteRenderer* culled = Add("Culled", "Default", 0, 0.f);
  culled->gameObject()->set_layer(5);
  camera->cullingMask = ~(1 << 5);
  // Order 1 against Shown's 0 keeps the expected list from resting on a tie.
  GameObject::Create("Text")->AddComponent<TextMesh>()->sortingOrder = 1;
  EXPECT_EQ(Order(), (Names{"Shown", "Text"}));
}

TEST_F(DrawOrderTest, UnknownLayerCountsAsDefault) {
  Add("Typo", "Foregruond", 0, 0.f);
  Add("Back", "Background", 0, 0.f);
  Add("Front", "Foreground", 0, 0.f);
  EXPECT_EQ(Order(), (Names{"Back", "Typo", "Front"}));
}

}  // namespace
