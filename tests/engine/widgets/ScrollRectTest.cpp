/*
 * Scrolls tall content inside a smaller view by normalized position, drag and wheel, and checks
 * the content's anchored y; the last test renders a scene to check clipping. The content hangs
 * from the view's top edge, so y 0 shows its top and y 600, which is 1000 - 400, shows its bottom.
 * Raising the content therefore scrolls down. Scrolling acts directly in the handlers, except for
 * the elastic return, which needs engine steps.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/ScrollRect.h"

using namespace engine;
using engine::test::Layout;
using engine::test::UiTestScene;

namespace {

// A 400 x 400 view at the screen centre (y 340..740) over 1000 units of content.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    view = ui.AddImage("View", ui.root(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Stretched along the view's top edge with no extra width, so it is as wide as the view and
    // 1000 units high.
    content = UiTestScene::Rt(
        ui.Add("Content", view->transform(), {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000}}));
    scroll->content = content;
  }
  // Plays a whole drag in one move. The press position equals the start, and OnBeginDrag must come
  // first because the movement is measured from there.
  void Drag(glm::vec2 from, glm::vec2 to) {
    PointerEventData e;
    e.position = e.pressPosition = from;
    scroll->OnBeginDrag(e);
    e.position = to;
    scroll->OnDrag(e);
    scroll->OnEndDrag(e);
  }

  UiTestScene ui;
  Image* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
  scroll->set_verticalNormalizedPosition(0.f);
  EXPECT_NEAR(content->anchoredPosition().y, 600.f, 1e-3f);
  scroll->set_verticalNormalizedPosition(0.25f);
  // The anchored y is (1 - position) * 600, so 0.25 gives 450.
  EXPECT_NEAR(content->anchoredPosition().y, 450.f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, DragMovesContentOnEnabledAxesOnly) {
  scroll->movementType = ScrollMovementType::Clamped;
  // The pointer moves 40 right and 200 up; the 40 is dropped because horizontal scrolling is off.
  Drag({960, 500}, {1000, 700});
  EXPECT_NEAR(content->anchoredPosition().y, 200.f, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition().x, 0.f, 1e-3f);
  // The content is already at 200 and 1500 more would take it to 1700; it stops at 600.
  Drag({960, 500}, {960, 2000});  // clamped at the bottom edge
  EXPECT_NEAR(content->anchoredPosition().y, 600.f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticOvershootSpringsBack) {
  scroll->movementType = ScrollMovementType::Elastic;
  Drag({960, 500}, {960, 300});  // past the top edge: resisted
  float overshoot = content->anchoredPosition().y;
  // The pointer went 200 down from the top position. The content follows beyond its limit, but by
  // less than the full 200.
  EXPECT_LT(overshoot, 0.f);
  EXPECT_GT(overshoot, -200.f);
  // One second of steps, enough for the spring to bring the content back to the edge.
  for (int i = 0; i < 30; ++i) ui.engine.Step(1.f / 30);
  EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);
}

TEST_F(ScrollRectTest, WheelUpRevealsTheTop) {
  scroll->movementType = ScrollMovementType::Clamped;
  scroll->scrollSensitivity = 50.f;
  scroll->set_verticalNormalizedPosition(0.f);
  PointerEventData e;
  e.scrollDelta = {0, 2};
  scroll->OnScroll(e);
  // Two wheel units at sensitivity 50 move the content by 100, from 600 to 500. The -20 below
  // would add 1000 and is clamped to 600.
  EXPECT_NEAR(content->anchoredPosition().y, 500.f, 1e-3f);
  e.scrollDelta = {0, -20};
  scroll->OnScroll(e);
  EXPECT_NEAR(content->anchoredPosition().y, 600.f, 1e-3f);
}

TEST(ScrollRectDrawTest, ContentOutsideTheViewportIsClipped) {
  UiTestScene ui({192, 108});
  auto& render = ui.engine.Add<RenderSystem>(RenderSettings{.width = 192, .height = 108});
  ASSERT_TRUE(render.ok());
  // Reference 1920 x 1080 on a 192 x 108 screen: one canvas unit is 0.1 pixel.
  Image* view = ui.AddImage(
      "View", ui.root(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}}, Color(0, 0, 1));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  GameObject* content =
      ui.Add("Content", view->transform(), {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000}});
  scroll->content = UiTestScene::Rt(content);
  // Red band across the whole width: 200 units inside the view, the rest outside.
  ui.AddImage("Band", content->transform(), {{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -300}, {1600, 300}},
              Color(1, 0, 0));
  render.RenderOnce();
  PixelImage frame = render.ReadPixels();
  // On screen the view spans x 76..116, y 34..74 and the band x 16..176, y 14..44.
  Color inView = frame.AtScreen(96, 40);
  // Each sample isolates one edge: (50, 40) lies in the band but left of the view, (96, 20) in the
  // band but below the view, and (96, 70) in the view above the band, where its blue must show.
  Color besideView = frame.AtScreen(50, 40);
  EXPECT_GT(inView.r, 0.9f);
  EXPECT_LT(besideView.r, 0.1f) << "band drawn outside the viewport";
  EXPECT_LT(frame.AtScreen(96, 20).r, 0.1f) << "band drawn below the viewport";
  EXPECT_LT(frame.AtScreen(96, 70).r, 0.1f);
  EXPECT_GT(frame.AtScreen(96, 70).b, 0.9f);
  render.SavePNG("/tmp/tp_widgets_scroll.png");
}

}  // namespace
