// The comfort settings on the play buttons: drawn larger, fainter and mirrored (left
// still left of right) while the screen's own code between frames sees the authored
// layout.
#include <gtest/gtest.h>

#include "core/ComfortSettings.h"
#include "engine/render/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiGeometry.h"
#include "game/screens/PlayButtonComfort.h"
#include "tests/ui/UiWorld.h"

namespace uitest {
namespace {

struct PlayButtonComfortTest : ::testing::Test {
  PlayButtonComfortTest() {
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::GameObject* holder = world.Add("PlayPanel");
    Rect(holder)->SetAnchors({0.f, 0.f}, {1.f, 1.f});  // over the whole screen, as the play panel
    Rect(holder)->SetSizeDelta({0.f, 0.f});
    comfort = holder->AddComponent<PlayButtonComfort>();
    for (auto [name, x] : {std::pair{"Left", 170.f}, std::pair{"Right", 410.f}}) {
      engine::GameObject* b = world.Add(name, holder->transform(), {x, 170.f});
      Rect(b)->SetAnchors({0.f, 0.f}, {0.f, 0.f});
      b->AddComponent<engine::Image>();
      comfort->buttons.emplace_back(b);
    }
    engine::GameObject* jump = world.Add("Jump", holder->transform(), {-190.f, 170.f});
    Rect(jump)->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    jump->AddComponent<engine::Image>();
    comfort->buttons.emplace_back(jump);
    world.Frames(1);
  }
  ~PlayButtonComfortTest() override { engine::PlayerPrefs::Instance().DeleteAll(); }

  engine::GameObject* Button(int i) { return comfort->buttons[static_cast<std::size_t>(i)].get(); }
  float ScreenX(int i) { return engine::UiGeometry::ScreenBounds(*Rect(Button(i))).center().x; }

  UiWorld world;
  PlayButtonComfort* comfort = nullptr;
};

TEST_F(PlayButtonComfortTest, DefaultsLeaveTheButtonsAsAuthored) {
  EXPECT_FLOAT_EQ(Button(0)->transform()->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(Button(2)->GetComponent<engine::Image>()->color.a, 1.f);
  EXPECT_LT(ScreenX(0), ScreenX(1));
  EXPECT_GT(ScreenX(2), 960.f);
}

TEST_F(PlayButtonComfortTest, SettingsShowOnTheNextFrameAndComeOffBeforeTheScreensCode) {
  ComfortSettings::SetButtonSize(2);
  ComfortSettings::SetButtonOpacity(50);
  ComfortSettings::SetLeftHanded(true);
  world.Frames(1);
  EXPECT_FLOAT_EQ(Button(0)->transform()->localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(Button(1)->GetComponent<engine::Image>()->color.a, 0.5f);
  EXPECT_LT(ScreenX(2), 960.f);       // jump on the left
  EXPECT_GT(ScreenX(0), 960.f);       // walking on the right ...
  EXPECT_LT(ScreenX(0), ScreenX(1));  // ... left still left of right
  EXPECT_NEAR(ScreenX(1), 1920.f - 170.f, 1.f);

  comfort->Update();  // what the rest of a frame sees
  EXPECT_FLOAT_EQ(Button(0)->transform()->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(Button(1)->GetComponent<engine::Image>()->color.a, 1.f);
  EXPECT_NEAR(ScreenX(0), 170.f, 1.f);

  ComfortSettings::SetLeftHanded(false);
  world.Frames(2);
  EXPECT_NEAR(ScreenX(0), 170.f, 1.f);
  EXPECT_GT(ScreenX(2), 960.f);
}

// Wider than 16:9 the canvas grows; the steering buttons keep their 16:9 pixels.
TEST(PlayButtonWideScreenFit, OnlyScreensWiderThanTheReferenceShrinkTheButtons) {
  engine::CanvasScaler scaler;
  scaler.referenceResolution = {1920.f, 1080.f};
  scaler.matchWidthOrHeight = 0.5f;
  const struct {
    glm::vec2 screen;
    float fit;
  } cases[] = {{{1920.f, 1080.f}, 1.f},
               {{960.f, 540.f}, 1.f},
               {{1024.f, 768.f}, 1.f},
               {{2340.f, 1080.f}, 0.9058f},
               {{2400.f, 1080.f}, 0.8944f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(PlayButtonComfort::WideScreenFit(scaler, c.screen), c.fit, 1e-3f)
        << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(PlayButtonComfortTest, OnAWideScreenButtonsKeepTheirCornerDistanceAndALayoutChangeStays) {
  engine::Screen::SetSize(2340, 1080, 96.f);
  world.Frames(2);
  // 16:9 pixels: the left button's centre 170 px from the left, the jump 190 from the right.
  EXPECT_NEAR(ScreenX(0), 170.f, 1.f);
  EXPECT_NEAR(ScreenX(2), 2340.f - 190.f, 1.f);
  // A layout change between frames (a level load moving a button) survives the fit.
  auto* right = Rect(Button(1));
  right->SetAnchoredPosition(right->anchoredPosition() + glm::vec2(1200.f, 0.f));
  world.Frames(1);
  comfort->Update();
  EXPECT_FLOAT_EQ(right->anchoredPosition().x, 410.f + 1200.f);
  engine::Screen::SetSize(1920, 1080, 96.f);
}

}  // namespace
}  // namespace uitest
