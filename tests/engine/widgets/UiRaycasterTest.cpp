/*
 * Casts single points into small UI scenes and compares the names of the objects hit, front to
 * back. A canvas with a higher sortingOrder comes first; within a canvas, later siblings precede
 * earlier ones and children precede their parent. Points are screen pixels with y pointing up.
 * Objects without an Image, such as groups and scroll content, never appear in the expected lists.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/UiRaycaster.h"

using namespace engine;
using engine::test::Layout;
using engine::test::UiTestScene;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of RaycastAll, so comparing the lists checks the stacking as well as the hits.
Names HitsAt(glm::vec2 p) {
  Names names;
  for (const UiRaycastHit& hit : UiRaycaster::RaycastAll(p))
    names.push_back(hit.gameObject->name());
  return names;
}

// Everything centred on the screen centre (960, 540).
const Layout kBig{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}};
// Spans x 910..1010 and y 490..590, while the big one spans 760..1160 and 340..740; a point such
// as (1100, 540) hits only the big one.
const Layout kSmall{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}};

TEST(UiRaycasterTest, TopMostFirstAcrossCanvasesAndHierarchy) {
  UiTestScene ui;
  Canvas* front = ui.MakeCanvas("Front", 5);
  Image* panel = ui.AddImage("Panel", ui.root(), kBig);
  ui.AddImage("Icon", panel->transform(), kSmall);
  ui.AddImage("Sibling", ui.root(), kSmall);
  ui.AddImage("Popup", front->transform(), kSmall);
  ui.AddImage("Aside", ui.root(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});

  // "Sibling" was added after "Panel", so it covers the panel together with its child "Icon".
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Popup", "Sibling", "Icon", "Panel"}));
  EXPECT_EQ(HitsAt({1100, 540}), (Names{"Panel"}));
  EXPECT_EQ(HitsAt({10, 10}), (Names{"Aside"}));
  EXPECT_TRUE(HitsAt({1500, 900}).empty());

  front->sortingOrder = -1;  // the front canvas now lies below
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Sibling", "Icon", "Panel", "Popup"}));
}

TEST(UiRaycasterTest, NonTargetsDisabledAndBlockedElementsAreSkipped) {
  UiTestScene ui;
  Image* panel = ui.AddImage("Panel", ui.root(), kBig);
  // Three separate ways to drop out: not being a raycast target, a disabled component and an
  // inactive object.
  ui.AddImage("Label", ui.root(), kSmall)->raycastTarget = false;
  ui.AddImage("Off", ui.root(), kSmall)->set_enabled(false);
  ui.AddImage("Hidden", ui.root(), kSmall)->gameObject()->SetActive(false);
  GameObject* group = ui.Add("Group", ui.root(), kBig);
  ui.AddImage("InGroup", group->transform(), kSmall);
  auto* canvasGroup = group->AddComponent<CanvasGroup>();

  EXPECT_EQ(HitsAt({960, 540}), (Names{"InGroup", "Panel"}));
  // The flag on the group removes the image below it, though nothing on the image itself has
  // changed.
  canvasGroup->blocksRaycasts = false;
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Panel"}));
  panel->gameObject()->SetActive(false);
  EXPECT_TRUE(HitsAt({960, 540}).empty());
}

TEST(UiRaycasterTest, RotatedAndScaledElementsAreHitInTheirOwnRectangle) {
  UiTestScene ui;
  Image* bar =
      ui.AddImage("Bar", ui.root(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 20}});
  // Turned about its centre, the bar spans x 950..970 and y 340..740. The first point lies outside
  // the unrotated bar and the second inside it, so testing the unrotated rectangle would get both
  // wrong.
  bar->transform()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(HitsAt({960, 700}), (Names{"Bar"}));
  EXPECT_TRUE(HitsAt({1100, 540}).empty());
}

TEST(UiRaycasterTest, ClippingHidesChildrenOutsideMasksAndViewports) {
  UiTestScene ui;
  // A scroll view 400 x 400 at the centre; its content is taller than the view.
  Image* view = ui.AddImage("View", ui.root(), kBig);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  GameObject* content =
      ui.Add("Content", view->transform(), {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000}});
  scroll->content = UiTestScene::Rt(content);
  ui.AddImage("Inside", content->transform(), {{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -50}, {100, 100}});
  ui.AddImage("Below", content->transform(), {{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -600}, {100, 100}});

  // "Below" spans y 40..140 on screen, under the view (340..740).
  EXPECT_EQ(HitsAt({960, 90}), Names{});
  // "Inside" starts 50 below the view's top at 740 and so spans y 590..690.
  EXPECT_EQ(HitsAt({960, 640}), (Names{"Inside", "View"}));

  // The content rises by 1000 - 400 = 600, which lifts "Below" from 40..140 to 640..740 and
  // carries "Inside" out above the view.
  scroll->set_verticalNormalizedPosition(0.f);  // scrolled to the bottom: "Below" at y 640..740
  EXPECT_EQ(HitsAt({960, 600}), (Names{"View"}));
  EXPECT_EQ(HitsAt({960, 690}), (Names{"Below", "View"}));

  // A RectMask2D clips the same way.
  GameObject* masked = ui.Add("Masked", ui.root(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
  masked->AddComponent<RectMask2D>();
  ui.AddImage("Overhang", masked->transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
  EXPECT_EQ(HitsAt({25, 25}), (Names{"Overhang"}));
  // This point is within the 200 x 200 image but outside the 50 x 50 mask.
  EXPECT_EQ(HitsAt({100, 100}), Names{});
}

}  // namespace
