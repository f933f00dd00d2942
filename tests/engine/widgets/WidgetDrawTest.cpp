/*
 * Draws small UI scenes into a 480 x 270 image and probes single pixels or rectangles of it, so
 * layout, colour and alpha are checked through the whole render path. Layout values are canvas
 * units, while the probes are screen pixels with y counted upwards. One test stops at the text
 * layout and needs no drawing; the others first assert that the renderer came up.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

using namespace engine;
using engine::test::Layout;
using engine::test::UiTestScene;

namespace {

// 480 x 270 screen: one canvas unit is a quarter pixel.
class WidgetDrawTest : public ::testing::Test {
 protected:
  // Needs ui to be declared before render: members are built in declaration order, and the render
  // system is added to ui's engine.
  WidgetDrawTest()
      : render(ui.engine.Add<RenderSystem>(RenderSettings{.width = 480, .height = 270})) {}
  PixelImage Draw() {
    render.RenderOnce();
    return render.ReadPixels();
  }
  // Whether any pixel of a screen rectangle is brighter than `level` in red.
  static bool AnyRed(const PixelImage& img, int x0, int y0, int x1, int y1, float level = 0.5f) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (img.AtScreen(x, y).r > level) return true;
    return false;
  }
  Text* AddText(const std::string& text, TextAnchor anchor, const Layout& l) {
    auto* t = ui.Add("Text", ui.root(), l)->AddComponent<Text>();
    t->text = text;
    t->fontSize = 80;
    t->color = Color(1, 0, 0);
    t->alignment = anchor;
    return t;
  }

  UiTestScene ui{{480, 270}};
  RenderSystem& render;
};

// Anchored to all four corners with no extra size, so the rectangle equals its parent's.
const Layout kFull{{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}};

TEST_F(WidgetDrawTest, TextAnchorPlacesTheBlockInsideTheRectangle) {
  ASSERT_TRUE(render.ok());
  Text* text = AddText("Hi", TextAnchor::UpperLeft, kFull);
  PixelImage img = Draw();
  // The letters are 80 units, or 20 pixels, high, so the upper left block lies within the top 40
  // rows (230 to 270).
  EXPECT_TRUE(AnyRed(img, 0, 230, 60, 270));
  EXPECT_FALSE(AnyRed(img, 300, 0, 480, 100));
  text->alignment = TextAnchor::LowerRight;
  img = Draw();
  EXPECT_FALSE(AnyRed(img, 0, 230, 60, 270));
  EXPECT_TRUE(AnyRed(img, 400, 0, 480, 40));
}

TEST_F(WidgetDrawTest, SizesScaleWithTheCanvasIncludingSizeTags) {
  Text* text = AddText("a<size=40>b</size>", TextAnchor::UpperLeft, kFull);
  TextLayout layout = text->BuildLayout(Text::DrawingFont());
  // The size tag splits the text into two pieces and yields none of its own.
  ASSERT_EQ(layout.pieces().size(), 2u);
  EXPECT_EQ(layout.pieces()[0].pixelSize, 20);  // 80 units at a quarter pixel each
  EXPECT_EQ(layout.pieces()[1].pixelSize, 10);
}

TEST_F(WidgetDrawTest, FilledImageAndCanvasGroupAlpha) {
  ASSERT_TRUE(render.ok());
  Image* bar =
      ui.AddImage("Bar", ui.root(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {800, 100}}, Color(1, 0, 0));
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.5f;
  PixelImage img = Draw();
  EXPECT_GT(img.AtScreen(50, 10).r, 0.9f);
  EXPECT_LT(img.AtScreen(150, 10).r, 0.1f);
  // The group sits on the canvas object, above the bar, so its zero alpha must reach children as
  // well.
  ui.canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f;
  img = Draw();
  EXPECT_LT(img.AtScreen(50, 10).r, 0.1f);
}

TEST_F(WidgetDrawTest, ScreenshotOfAPanel) {
  ASSERT_TRUE(render.ok());
  ui.AddImage("Panel", ui.root(), {{.1f, .1f}, {.9f, .9f}, {.5f, .5f}, {0, 0}, {0, 0}},
              Color(0.2f, 0.25f, 0.3f));
  auto* title = AddText(
      "<b>Trick</b> <color=yellow>Path</color>\n<size=40>rich text, wrapped and centred</size>",
      TextAnchor::UpperCenter, {{.1f, .6f}, {.9f, .88f}, {.5f, .5f}, {0, 0}, {0, 0}});
  title->color = Color::White();
  Image* button =
      ui.AddImage("Play", ui.root(), {{.5f, .35f}, {.5f, .35f}, {.5f, .5f}, {0, 0}, {500, 140}},
                  Color(0.2f, 0.5f, 1.f));
  button->gameObject()->AddComponent<Button>();
  auto* label = ui.Add("Label", button->transform(), kFull)->AddComponent<Text>();
  label->text = "Play";
  label->fontSize = 70;
  label->color = Color::White();
  label->alignment = TextAnchor::MiddleCenter;
  Image* field =
      ui.AddImage("Field", ui.root(), {{.5f, .17f}, {.5f, .17f}, {.5f, .5f}, {0, 0}, {900, 110}});
  auto* input = field->gameObject()->AddComponent<InputField>();
  input->textComponent =
      ui.Add("Text", field->transform(), {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}})
          ->AddComponent<Text>();
  input->textComponent->fontSize = 60;
  input->textComponent->alignment = TextAnchor::MiddleLeft;
  input->caretWidth = 6;
  input->ActivateInputField();
  input->OnTextInput("玩家 name");
  ui.engine.Step(1.f / 30);
  PixelImage img = Draw();
  EXPECT_TRUE(render.SavePNG("/tmp/tp_widgets_panel.png"));
  // The button's centre is at (0.5 x 480, 0.35 x 270) = (240, 94.5). Both its colour and the white
  // label have full blue, so the check holds whichever of them covers this pixel.
  EXPECT_GT(img.AtScreen(240, 94).b, 0.9f);  // the button
}

}  // namespace
