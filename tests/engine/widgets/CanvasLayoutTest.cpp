/*
 * Checks UI layout by numbers: the scale a CanvasScaler picks for a screen, the screen rectangles
 * that anchors, pivot and size produce, and the cell positions of a GridLayoutGroup. Layout values
 * are canvas units with y pointing up, against a 1920 x 1080 reference; screen pixels are those
 * units times the canvas scale. A scene's canvas is refreshed to bring its scale up to date and to
 * run the layout pass, while some grid tests call ApplyLayout directly.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/UiGeometry.h"

using namespace engine;
using engine::test::Layout;
using engine::test::UiTestScene;

namespace {

struct ScaleCase {
  glm::vec2 screen;
  float match;
  float scale;
};

TEST(CanvasScalerTest, MatchWidthOrHeightBlendsLogarithmically) {
  // Match 0 uses width / 1920 and match 1 uses height / 1080; between them the logarithms are
  // mixed. For 1024 x 768 the ratios are 0.5333 and 0.7111, and match 0.5 gives their geometric
  // mean 0.6158, where a plain average would give 0.6222.
  const ScaleCase cases[] = {
      {{1920, 1080}, 0.f, 1.f},         {{1920, 1080}, 0.5f, 1.f},
      {{1920, 1080}, 1.f, 1.f},         {{1280, 720}, 0.f, 0.6666667f},
      {{1280, 720}, 0.5f, 0.6666667f},  {{1280, 720}, 1.f, 0.6666667f},
      {{1024, 768}, 0.f, 0.5333333f},   {{1024, 768}, 0.5f, 0.6158403f},
      {{1024, 768}, 1.f, 0.7111111f},   {{2340, 1080}, 0.f, 1.21875f},
      {{2340, 1080}, 0.5f, 1.1039701f}, {{2340, 1080}, 1.f, 1.f},
  };
  CanvasScaler scaler;
  for (const ScaleCase& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(CanvasScalerTest, OtherModes) {
  CanvasScaler scaler;
  // Expand takes the smaller of the two ratios, here 1024 / 1920, and Shrink the larger, 768 /
  // 1080.
  scaler.screenMatchMode = ScreenMatchMode::Expand;
  EXPECT_NEAR(scaler.ScaleFor({1024, 768}), 0.5333333f, 1e-5f);
  scaler.screenMatchMode = ScreenMatchMode::Shrink;
  EXPECT_NEAR(scaler.ScaleFor({1024, 768}), 0.7111111f, 1e-5f);
  scaler.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.f;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({1024, 768}), 2.f);
  // A screen without size yields 1 instead of a zero scale.
  EXPECT_FLOAT_EQ(CanvasScaler().ScaleFor({0, 0}), 1.f);
}

TEST(CanvasTest, RootRectIsTheScreenInReferenceUnits) {
  UiTestScene ui({2340, 1080});
  ui.canvas->Refresh();
  // The width decides here: 2340 / 1920 = 1.21875. The root therefore stays 1920 units wide and
  // becomes 1080 / 1.21875, about 886 units, high.
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.21875f);
  RectTransform* root = UiTestScene::Rt(ui.canvas->gameObject());
  EXPECT_NEAR(root->size().x, 1920.f, 1e-3f);
  EXPECT_NEAR(root->size().y, 1080.f / 1.21875f, 1e-3f);
  Rect bounds = UiGeometry::ScreenBounds(*root);
  EXPECT_NEAR(bounds.x, 0.f, 1e-3f);
  EXPECT_NEAR(bounds.width, 2340.f, 1e-2f);
  EXPECT_NEAR(bounds.height, 1080.f, 1e-2f);
}

struct AnchorCase {
  const char* name;
  glm::ivec2 screen;
  // Lower anchor, upper anchor, pivot, position, size, in that order.
  Layout layout;
  Rect expected;  // screen pixels
};

TEST(RectLayoutTest, AnchorsPivotAndSizeGiveScreenRects) {
  // The size is added to the span between the anchors, so a negative size insets a stretched
  // element. Along the top, 1920 - 100 gives a width of 1820 starting at x 50; the top edge is
  // 1080 - 10 = 1070 and the bottom 80 lower, at 990. With the pivot at (0, 1) the element's upper
  // left corner sits on the anchor point, so it reaches down from 540 to 440.
  const AnchorCase cases[] = {
      {"centre",
       {1920, 1080},
       {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
       {860, 490, 200, 100}},
      {"bottom-left corner",
       {1920, 1080},
       {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
       {10, 20, 100, 50}},
      {"top-right corner",
       {1920, 1080},
       {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
       {1810, 1010, 100, 50}},
      {"stretch both",
       {1920, 1080},
       {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}},
       {10, 20, 1900, 1040}},
      {"stretch along the top",
       {1920, 1080},
       {{0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-100, 80}},
       {50, 990, 1820, 80}},
      {"centre on a half-size screen",
       {960, 540},
       {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
       {430, 245, 100, 50}},
      {"offset pivot",
       {1920, 1080},
       {{.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {200, 100}},
       {960, 440, 200, 100}},
  };
  for (const AnchorCase& c : cases) {
    UiTestScene ui(c.screen);
    ui.canvas->Refresh();
    GameObject* g = ui.Add("E", ui.root(), c.layout);
    Rect r = UiGeometry::ScreenBounds(*UiTestScene::Rt(g));
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-2f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-2f) << c.name;
  }
}

TEST(RectLayoutTest, ChildFollowsAParentWithCornerPivotAndLaterResize) {
  UiTestScene ui;
  GameObject* panel = ui.Add("Panel", ui.root(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
  GameObject* inner =
      ui.Add("Inner", panel->transform(), {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}});
  Rect r = UiGeometry::ScreenBounds(*UiTestScene::Rt(inner));
  // The panel's lower left corner is at (100, 100) and the inner element is inset by 10 on each
  // side, so it starts at 110 and is 400 - 20 = 380 wide.
  EXPECT_NEAR(r.x, 110.f, 1e-3f);
  EXPECT_NEAR(r.y, 110.f, 1e-3f);
  EXPECT_NEAR(r.width, 380.f, 1e-3f);
  // No Refresh follows: the child's bounds must reflect the parent's new size as soon as they are
  // read.
  UiTestScene::Rt(panel)->SetSizeDelta({600, 200});
  r = UiGeometry::ScreenBounds(*UiTestScene::Rt(inner));
  EXPECT_NEAR(r.width, 580.f, 1e-3f);
  EXPECT_NEAR(r.x, 110.f, 1e-3f);
}

class GridLayoutTest : public ::testing::Test {
 protected:
  GridLayoutTest() {
    GameObject* g = ui.Add("Grid", ui.root(), {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300}});
    grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // Only the left padding of 5 and the top padding of 7 are set; they differ so that a mix-up of
    // the axes would show.
    grid->padding = {5, 0, 7, 0};
    for (int i = 0; i < 5; ++i) cells.push_back(ui.Add("Cell" + std::to_string(i), g->transform()));
  }
  // The offset from the grid's upper left corner to the cell's centre, so y is negative downwards.
  glm::vec2 Pos(int i) const { return UiTestScene::Rt(cells[i])->anchoredPosition(); }

  UiTestScene ui;
  GridLayoutGroup* grid = nullptr;
  std::vector<GameObject*> cells;
};

TEST_F(GridLayoutTest, FixedColumnsFromUpperLeft) {
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  ui.canvas->Refresh();  // the canvas's layout pass applies the grid
  // Columns are 100 + 10 apart and rows 50 + 5. The first centre is at 5 + 50 and -(7 + 25); the
  // third column is at 55 + 220 = 275 and the second row at -32 - 55 = -87.
  const glm::vec2 expected[] = {{55, -32}, {165, -32}, {275, -32}, {55, -87}, {165, -87}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(Pos(i).x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(Pos(i).y, expected[i].y, 1e-3f) << i;
    EXPECT_EQ(UiTestScene::Rt(cells[i])->size(), glm::vec2(100, 50));
  }
  // Screen position of the last cell: grid top-left is (0, 1080).
  Rect r = UiGeometry::ScreenBounds(*UiTestScene::Rt(cells[4]));
  EXPECT_NEAR(r.x, 115.f, 1e-3f);
  EXPECT_NEAR(r.y, 1080.f - 62.f - 50.f, 1e-3f);
}

TEST_F(GridLayoutTest, FlexibleColumnsFitTheWidthAndAlignmentCentres) {
  grid->padding = {0, 0, 0, 0};
  grid->childAlignment = TextAnchor::MiddleCenter;
  cells[4]->SetActive(false);  // inactive children take no cell
  grid->ApplyLayout();
  // 400 wide fits 3 columns of 110; 4 cells use 3 columns and 2 rows (320 x 105).
  EXPECT_EQ(grid->GridSize(4), glm::ivec2(3, 5));
  // The 5 rows from GridSize are what fits the height, (300 + 5) / 55 rounded down, not the 2 rows
  // in use. Centring uses the occupied block: (400 - 320) / 2 = 40 on the left and (300 - 105) / 2
  // = 97.5 at the top.
  EXPECT_NEAR(Pos(0).x, 40.f + 50.f, 1e-3f);
  EXPECT_NEAR(Pos(0).y, -(97.5f + 25.f), 1e-3f);
  EXPECT_NEAR(Pos(3).x, 40.f + 50.f, 1e-3f);
  EXPECT_NEAR(Pos(3).y, -(97.5f + 55.f + 25.f), 1e-3f);
}

TEST_F(GridLayoutTest, LowerRightCornerReversesBothAxes) {
  grid->padding = {0, 0, 0, 0};
  grid->spacing = {0, 0};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->startCorner = GridCorner::LowerRight;
  grid->ApplyLayout();
  // 5 cells in 2 columns, 3 rows: the first sits bottom-right.
  EXPECT_NEAR(Pos(0).x, 150.f, 1e-3f);
  // The block is 200 x 150 and stays at the grid's upper left, so the bottom row's centre is at
  // -125. The fifth cell would be in the left column of the last row; with both axes reversed it
  // lands top right.
  EXPECT_NEAR(Pos(0).y, -125.f, 1e-3f);
  EXPECT_NEAR(Pos(4).x, 150.f, 1e-3f);
  EXPECT_NEAR(Pos(4).y, -25.f, 1e-3f);
}

}  // namespace
