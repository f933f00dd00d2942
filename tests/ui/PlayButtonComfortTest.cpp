// The comfort settings on the play buttons: drawn larger, fainter and mirrored (left
// still left of right) while the screen's own code between frames sees the authored
// layout.
#include <gtest/gtest.h>

#include "core/ComfortSettings.h"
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
  EXPECT_LT(ScreenX(2), 960.f);  // jump on the left
  EXPECT_GT(ScreenX(0), 960.f);  // walking on the right ...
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

}  // namespace
}  // namespace uitest
