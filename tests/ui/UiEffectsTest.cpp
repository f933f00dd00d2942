// UI effects and screen fitting: flip-book timing, wrap-around and resume after
// Hide; the scaling side chosen per aspect; the background covering the canvas;
// the drop shadow following its image and going with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/time/Scheduler.h"
#include "ui/BackgroundFitter.h"
#include "ui/ImageFrameAnimation.h"
#include "ui/ShiftWhileActive.h"
#include "ui/UGuiImageShadow.h"
#include "ui/UICanvasScaler.h"
#include "ui/UiWorld.h"

namespace {

using uitest::Rect;
using uitest::UiWorld;

// Builds a sprite of the given pixel size from a one-colour SVG made in memory, so the tests need
// no picture files. Only the size and the identity of the result matter to them.
std::shared_ptr<engine::Sprite> Picture(int width, int height, const std::string& name) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                          std::to_string(width) + "' height='" + std::to_string(height) +
                          "'><rect width='100%' height='100%' fill='#f0c0d0'/></svg>";
  return engine::Sprite::Create(engine::SpriteSource::FromSvgText(svg, name));
}

// ---- ImageFrameAnimation ----

class FrameAnimation : public ::testing::Test {
 protected:
  FrameAnimation() {
    engine::GameObject* g = world.Add("Flipbook");
    image = g->AddComponent<engine::Image>();
    anim = g->AddComponent<ImageFrameAnimation>();
    anim->imageUI.Reset(image);
    for (int i = 0; i < 3; ++i) frames.push_back(Picture(10, 10, "frame" + std::to_string(i)));
    anim->spriteList = frames;
    world.Frames(1);
  }
  // Finds the frame by comparing sprite pointers, not pixels, which is why three pictures that
  // look the same can be told apart. Returns -1 when the image shows none of them.
  int Shown() const {
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (image->sprite == frames[i]) return static_cast<int>(i);
    return -1;
  }
  // The frames shown over `steps` steps of `dt`, one entry per change.
  std::vector<int> Changes(int steps, float dt) {
    // The list opens with the frame already showing, so the number of changes is its size minus 1.
    // The image is looked at once per step, so `dt` must stay below the time of one frame or
    // changes would be missed.
    std::vector<int> seen{Shown()};
    for (int i = 0; i < steps; ++i) {
      world.engine.Step(dt);
      if (Shown() != seen.back()) seen.push_back(Shown());
    }
    return seen;
  }

  UiWorld world;
  engine::Image* image = nullptr;
  ImageFrameAnimation* anim = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> frames;
};

TEST_F(FrameAnimation, LoopsThroughTheFramesInOrderAtItsRate) {
  // The image is switched off first, so the check after Show proves that Show itself turns it on.
  image->set_enabled(false);
  anim->Show();
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(Shown(), 0);
  // 100 steps of 10 ms: one frame per 40 ms, 25 changes in a second.
  const std::vector<int> seen = Changes(100, 0.01f);
  // This must be an ASSERT: with fewer than 6 entries the iterator range below would run past the
  // end.
  ASSERT_GE(seen.size(), 6u);
  const std::vector<int> head(seen.begin(), seen.begin() + 6);
  EXPECT_EQ(head, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  // One second at 40 ms a frame gives 25 changes. The tolerance of 1 allows for rounding when the
  // 10 ms steps are summed up.
  EXPECT_NEAR(static_cast<int>(seen.size()) - 1, 25, 1);
}

TEST_F(FrameAnimation, HideStopsAndShowGoesOnWithTheNextFrame) {
  anim->Show();       // frame 0
  Changes(5, 0.01f);  // frame 1 at 40 ms
  ASSERT_EQ(Shown(), 1);
  anim->Hide();
  EXPECT_FALSE(image->enabled());
  // 30 steps of 1/30 s are a full second, long enough for 25 changes, yet the hidden animation
  // must stay on frame 1.
  EXPECT_EQ(Changes(30, 1.f / 30), (std::vector<int>{1}));
  anim->Show();
  EXPECT_TRUE(image->enabled());
  // Show moves on by one frame at once, without waiting 40 ms: from 1 to 2 here, and from 2 round
  // to 0 in the second call.
  EXPECT_EQ(Shown(), 2);
  anim->Show();  // a second Show must not start a second, faster chain
  EXPECT_EQ(Shown(), 0);
  const std::vector<int> seen = Changes(100, 0.01f);
  // Two chains running side by side would give about 50 changes in this second instead of 25.
  EXPECT_NEAR(static_cast<int>(seen.size()) - 1, 25, 1);
}

TEST_F(FrameAnimation, EmptyListShowsNothingAndSchedulesNothing) {
  anim->spriteList.clear();
  // The sprite is cleared so that anything Show assigned would be noticed.
  image->sprite = nullptr;
  anim->Show();
  world.Frames(5);
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_FALSE(engine::Scheduler::Current()->IsInvoking(anim));
}

// ---- UICanvasScaler ----

struct AspectCase {
  int width, height;
  // 0.5 stands for a case in which the chooser leaves the value as the test set it.
  float expectedMatch;  // 0 width, 1 height
};

class ScalingSide : public ::testing::TestWithParam<AspectCase> {};

TEST_P(ScalingSide, ElongatedScreensScaleWithTheShortSide) {
  const AspectCase c = GetParam();
  UiWorld world;
  auto* scaler = world.canvas->GetComponent<engine::CanvasScaler>();
  auto* chooser = world.canvas->gameObject()->AddComponent<UICanvasScaler>();
  world.Frames(1);  // Start finds the scaler and the canvas rectangle
  // The headless renderer resets the screen every frame; size it between frames.
  engine::Screen::SetSize(c.width, c.height, 96.f);
  world.canvas->Refresh();
  // Start may already have chosen a side for the 1920 x 1080 screen. Going back to 0.5 makes both
  // possible answers, 0 and 1, visible as a change made by the call below.
  scaler->matchWidthOrHeight = 0.5f;
  chooser->SetCanvasScaler();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.expectedMatch) << c.width << " x " << c.height;
  EXPECT_EQ(chooser->canvasScaler.get(), scaler);
}

// The long side over the short side decides, and the orientation flips the answer. 2340/1080 is
// 2.17, which gives width (0) in portrait and height (1) in landscape; 1920/1080 is 1.78 and gives
// the opposite in both. The square screen has no longer side and keeps 0.5.
INSTANTIATE_TEST_SUITE_P(Aspects, ScalingSide,
                         ::testing::Values(AspectCase{1080, 2340, 0.f}, AspectCase{1080, 1920, 1.f},
                                           AspectCase{1536, 2048, 1.f}, AspectCase{2340, 1080, 1.f},
                                           AspectCase{1920, 1080, 0.f}, AspectCase{1440, 1080, 0.f},
                                           AspectCase{1024, 768, 0.f},
                                           AspectCase{1000, 1000, 0.5f}));

TEST(ScalingSideRule, RateIsTheSwitchingPoint) {
  UiWorld world;  // 1920 x 1080, ratio 1.7777
  auto* scaler = world.canvas->GetComponent<engine::CanvasScaler>();
  auto* chooser = world.canvas->gameObject()->AddComponent<UICanvasScaler>();
  // This is set before the first frame because Start already chooses a side with it. The screen's
  // 1.7777 is above 1.7, so height is matched; against 1.9 it is below, so width is.
  chooser->ScreenMiddleRate = 1.7f;
  world.Frames(1);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.f);
  chooser->ScreenMiddleRate = 1.9f;
  chooser->SetCanvasScaler();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.f);
}

// ---- BackgroundFitter ----

struct FitCase {
  // The screen and picture sizes are in pixels. The expected size is in canvas units, and a pivot
  // y of 1 means that the picture hangs from its top edge, while 0.5 centres it.
  int screenW, screenH, pictureW, pictureH;
  glm::vec2 size;
  glm::vec2 pivot;
};

class BackgroundFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(BackgroundFit, CoversTheCanvas) {
  const FitCase c = GetParam();
  UiWorld world;
  // The fitter finds its canvas by this name; under the default name "Canvas" it finds none, as
  // BackgroundFitNoCanvas shows.
  world.canvas->gameObject()->set_name("UIRootCanvas");
  auto* scaler = world.canvas->GetComponent<engine::CanvasScaler>();
  // With the reference equal to the screen, the width and height ratios are both 1, so canvas
  // units equal pixels whichever side the scaler matches.
  scaler->referenceResolution = {static_cast<float>(c.screenW), static_cast<float>(c.screenH)};
  engine::GameObject* g = world.Add("Background");
  auto* image = g->AddComponent<engine::Image>();
  auto* fitter = g->AddComponent<BackgroundFitter>();
  world.Frames(1);  // Start finds the canvas and the image
  ASSERT_TRUE(fitter->m_image);
  // The headless renderer resets the screen every frame; size it between frames.
  engine::Screen::SetSize(c.screenW, c.screenH, 96.f);
  // The canvas has to take over the new screen size before SetImageSize measures against it.
  world.canvas->Refresh();
  fitter->SetImageSize(Picture(c.pictureW, c.pictureH, "bg"));
  EXPECT_TRUE(image->sprite);
  engine::RectTransform* rt = Rect(g);
  EXPECT_NEAR(rt->size().x, c.size.x, 0.5f);
  EXPECT_NEAR(rt->size().y, c.size.y, 0.5f);
  EXPECT_EQ(rt->pivot(), c.pivot);
  // Whatever the shape, the picture covers the whole canvas width and
  // (landscape) height, with no empty band.
  glm::vec3 pic[4], screen[4];
  rt->GetWorldCorners(pic);
  Rect(world.canvas->gameObject())->GetWorldCorners(screen);
  // Corner 0 is the bottom left and corner 2 the top right. Portrait is left out because the
  // picture there fills only the width: 1080 x 540 on a canvas 1920 high leaves bands above and
  // below.
  if (c.screenW > c.screenH) {
    EXPECT_LE(pic[0].x, screen[0].x + 0.5f);
    EXPECT_LE(pic[0].y, screen[0].y + 0.5f);
    EXPECT_GE(pic[2].x, screen[2].x - 0.5f);
    EXPECT_GE(pic[2].y, screen[2].y - 0.5f);
  }
}

// In landscape the picture is first scaled to the canvas height. 2000 x 1000 becomes 2160 x 1080,
// which covers 1920. 1000 x 1000 would be only 1080 wide, so it is scaled to the width instead,
// giving 1920 x 1920. In the same way 1920 x 1080 on a 2340 wide screen grows to 1080 * 2340 /
// 1920 = 1316.25 high.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BackgroundFit,
    ::testing::Values(
        FitCase{1920, 1080, 2000, 1000, {2160.f, 1080.f}, {0.5f, 0.5f}},  // wider: full height
        FitCase{1920, 1080, 1000, 1000, {1920.f, 1920.f}, {0.5f, 1.f}},   // narrower: from the top
        FitCase{1440, 1080, 1920, 1080, {1920.f, 1080.f}, {0.5f, 0.5f}},  // 4:3 with a 16:9 picture
        FitCase{2340, 1080, 1920, 1080, {2340.f, 1316.25f}, {0.5f, 1.f}},
        FitCase{1080, 1920, 1000, 500, {1080.f, 540.f}, {0.5f, 0.5f}}));  // portrait: full width

TEST(BackgroundFitNoCanvas, WithoutUiManagerOrRootCanvasNothingChanges) {
  UiWorld world;  // its canvas is named "Canvas"
  engine::GameObject* g = world.Add("Background", nullptr, {0.f, 0.f}, {123.f, 45.f});
  g->AddComponent<engine::Image>()->sprite = Picture(2000, 1000, "bg");
  auto* fitter = g->AddComponent<BackgroundFitter>();
  world.Frames(1);
  EXPECT_FALSE(fitter->m_uiCanvasRect);
  EXPECT_EQ(Rect(g)->size(), glm::vec2(123.f, 45.f));
}

// ---- UGuiImageShadow ----

TEST(ImageShadow, SitsBehindItsImageFollowsItAndGoesWithIt) {
  UiWorld world;
  engine::GameObject* panel = world.Add("Panel", nullptr, {0.f, 0.f}, {800.f, 600.f});
  // The sibling comes before the badge, so index 0 below proves that the shadow goes behind the
  // whole panel content and not just behind its own image.
  world.Add("Sibling", panel->transform());
  engine::GameObject* g = world.Add("Badge", panel->transform(), {10.f, 20.f}, {64.f, 32.f});
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = Picture(64, 32, "badge");
  image->type = engine::ImageType::Sliced;
  auto* shadow = g->AddComponent<UGuiImageShadow>();
  world.Frames(1);
  engine::Image* made = shadow->shadowImage.get();
  ASSERT_NE(made, nullptr);
  engine::GameObject* s = made->gameObject();
  EXPECT_EQ(s->name(), "Badge_shadow");
  EXPECT_EQ(s->transform()->parent(), panel->transform());
  EXPECT_EQ(s->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(made->sprite, image->sprite);
  EXPECT_EQ(made->type, engine::ImageType::Sliced);
  EXPECT_EQ(made->color, (engine::Color{0.f, 0.f, 0.f, 0.3f}));
  EXPECT_EQ(Rect(s)->size(), glm::vec2(64.f, 32.f));

  Rect(g)->SetAnchoredPosition({-100.f, 50.f});
  g->transform()->SetLocalScale({2.f, 2.f, 1.f});
  g->transform()->SetLocalEulerAngles({0.f, 0.f, 30.f});
  world.Frames(1);
  // The offset is added in world space: the badge's doubled scale and 30 degree turn must not
  // stretch or rotate it.
  const glm::vec3 expected = g->transform()->position() + shadow->offset;
  EXPECT_NEAR(s->transform()->position().x, expected.x, 1e-3f);
  EXPECT_NEAR(s->transform()->position().y, expected.y, 1e-3f);
  EXPECT_EQ(s->transform()->localScale(), glm::vec3(2.f, 2.f, 1.f));
  EXPECT_NEAR(s->transform()->eulerAngles().z, 30.f, 1e-2f);

  // The Ref turns empty when its object is destroyed, whereas the plain pointer `s` would dangle
  // and could not be tested.
  engine::Ref<engine::GameObject> shadowObject(s);
  engine::SceneManager::Current().Destroy(g);
  world.Frames(2);
  EXPECT_FALSE(shadowObject);
}

}  // namespace

// ---- ShiftWhileActive ----

// The frame moves aside while the card beside it shows, and the button row closes up
// while its last button is hidden; both come back when the other part does.
TEST(ShiftWhileActive, FollowsTheWatchedPartBothWays) {
  UiWorld world;
  engine::GameObject* card = world.Add("Card", nullptr, {500.f, 0.f});
  engine::GameObject* frame = world.Add("Frame", nullptr, {0.f, 40.f});
  auto* aside = frame->AddComponent<ShiftWhileActive>();
  aside->watched.Reset(card);
  aside->shift = {-160.f, 0.f};
  engine::GameObject* row = world.Add("Row", nullptr, {-77.f, -200.f});
  auto* closeUp = row->AddComponent<ShiftWhileActive>();
  closeUp->watched.Reset(card);
  closeUp->shift = {77.f, 0.f};
  // This flips the condition: the row keeps its place while the card shows and moves by 77, from
  // -77 to 0, while the card is hidden.
  closeUp->whenInactive = true;
  world.Frames(1);
  EXPECT_EQ(Rect(frame)->anchoredPosition(), glm::vec2(-160.f, 40.f));
  EXPECT_EQ(Rect(row)->anchoredPosition(), glm::vec2(-77.f, -200.f));

  card->SetActive(false);
  world.Frames(1);
  EXPECT_EQ(Rect(frame)->anchoredPosition(), glm::vec2(0.f, 40.f));
  EXPECT_EQ(Rect(row)->anchoredPosition(), glm::vec2(0.f, -200.f));

  card->SetActive(true);
  world.Frames(2);
  // The shift must be applied to the resting position. Adding it to the current one in each of the
  // two frames would end at -320.
  EXPECT_EQ(Rect(frame)->anchoredPosition(), glm::vec2(-160.f, 40.f))
      << "no drift from shifting twice";
}
