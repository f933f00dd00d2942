// The panel bases: visibility by the root's own flag, hide callbacks, the close button,
// and BasePanelV2's animated show and hide.
#include <gtest/gtest.h>

#include "engine/object/Ref.h"
#include "engine/widgets/Button.h"
#include "tests/ui/UiWorld.h"
#include "ui/BasePanelUI.h"
#include "ui/BasePanelV2.h"

namespace uitest {
namespace {

// Exercises the two panel bases through small subclasses and fixtures. CountingPanel counts the
// hides that go through the virtual Hide, and BoundPanel shows what a bound button does once its
// panel is destroyed. In both fixtures the references are assigned first and one frame then runs
// Init, which wires the buttons, so a reference set later would stay unwired. The animated panel
// is checked at chosen frames of its 0.3 s scaling, about nine frames of 1/30 s.
class CountingPanel : public BasePanelUI {
 public:
  int hides = 0;
  void Hide() override {
    ++hides;
    BasePanelUI::Hide();
  }
};

// Counts the clicks of a button bound with Bind into a counter outside the panel.
class BoundPanel : public BasePanelUI {
 public:
  engine::Ref<engine::Button> button;
  // Points at a variable of the test so the count can still be read when the panel no longer
  // exists. It must be set before the first click, because OnClick dereferences it.
  int* clicks = nullptr;
  void BtnEvent() override {
    // Keeps the wiring the base does for its own buttons; the override only adds to it.
    BasePanelUI::BtnEvent();
    Bind(button, &BoundPanel::OnClick);
  }

 private:
  void OnClick() { ++*clicks; }
};

struct PanelFixture : ::testing::Test {
  // Declared first because the initialisers of the objects below call it, and members are
  // initialised in the order of declaration.
  UiWorld world;
  engine::GameObject* holder = world.Add("Panel");
  engine::GameObject* root = world.Add("Root", holder->transform());
  CountingPanel* panel = nullptr;

  // Not part of the constructor, so a test can create a close button under the root first, or put
  // a different panel on the holder.
  void MakePanel(engine::Button* close = nullptr) {
    panel = holder->AddComponent<CountingPanel>();
    panel->rootRect = Rect(root);
    panel->closeBtn = close;
    world.Frames(1);  // Init
  }
};

TEST_F(PanelFixture, EveryHideCallsTheCallbackEvenWhenAlreadyHidden) {
  MakePanel();
  int called = 0;
  panel->Show([&] { ++called; });
  EXPECT_TRUE(panel->IsShow());
  panel->Hide();
  // Hiding a hidden panel still runs the callback, which brings the count to 2.
  panel->Hide();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(called, 2);
  panel->Show();
  panel->Hide();
  EXPECT_EQ(called, 3) << "the callback stays until Show(callback) replaces it";
}

TEST_F(PanelFixture, CloseButtonHidesThroughTheOverride) {
  auto* close = world.Add("Close", root->transform())->AddComponent<engine::Button>();
  MakePanel(close);
  panel->Show();
  close->Press();
  // Exactly one hide: the click reached the override, and it reached it once.
  EXPECT_EQ(panel->hides, 1);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(PanelFixture, BindCallsThePanelWhileItLivesAndNothingAfter) {
  auto* button = world.Add("Button")->AddComponent<engine::Button>();  // outlives the panel
  int clicks = 0;
  auto* bound = holder->AddComponent<BoundPanel>();
  bound->rootRect = Rect(root);
  bound->button = button;
  bound->clicks = &clicks;
  world.Frames(1);  // Init wires the button
  button->Press();
  EXPECT_EQ(clicks, 1);
  // The button is not a child of the holder, so it survives. The frame after this lets the
  // destruction finish before the second press.
  engine::SceneManager::Current().Destroy(holder);
  world.Frames(1);
  button->Press();
  EXPECT_EQ(clicks, 1) << "a click after the panel is gone reaches nothing";
}

TEST_F(PanelFixture, PanelWithoutCloseButtonWorks) {
  MakePanel();
  panel->Show();
  EXPECT_TRUE(panel->IsShow());
  // The handles are taken while both objects exist, since the raw pointers cannot be used once the
  // frame below has run.
  engine::Ref<engine::GameObject> panelObject(holder);
  engine::Ref<engine::GameObject> rootObject(root);
  panel->OnClose();
  // The root is switched off at once but destroyed only later, so it can still be read directly
  // here.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(panel->hides, 0) << "closing is not a hide";
  world.Frames(1);
  // Only the handles may be read now: the objects themselves are gone.
  EXPECT_EQ(panelObject.get(), nullptr) << "closing destroys the panel's object";
  EXPECT_EQ(rootObject.get(), nullptr);
}

struct PanelV2Fixture : ::testing::Test {
  PanelV2Fixture() {
    panel = holder->AddComponent<BasePanelV2>();
    panel->mainRoot = Rect(mainRoot);
    panel->aniRoot = Rect(aniRoot);
    panel->bgClose = bg;
    world.Frames(1);  // Init: scale 0
  }
  float Scale() const { return aniRoot->transform()->localScale().x; }

  UiWorld world;
  engine::GameObject* holder = world.Add("PanelV2");
  engine::GameObject* mainRoot = world.Add("Main", holder->transform());
  engine::GameObject* aniRoot = world.Add("Ani", mainRoot->transform());
  engine::Button* bg = world.Add("Bg", mainRoot->transform())->AddComponent<engine::Button>();
  BasePanelV2* panel = nullptr;
};

TEST_F(PanelV2Fixture, ShowScalesInAndHideScalesOutThenCallsBack) {
  EXPECT_EQ(Scale(), 0.f);
  int called = 0;
  panel->Show([&] { ++called; });
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(bg->enabled());
  // 12 frames are 0.4 s, enough for the 0.3 s animation to finish.
  world.Frames(12);
  EXPECT_NEAR(Scale(), 1.f, 1e-4f);
  panel->Hide();
  // The background stops taking clicks as soon as the hide begins, while the panel itself stays
  // shown until the scale is down.
  EXPECT_FALSE(bg->enabled());
  world.Frames(3);
  EXPECT_TRUE(panel->IsShow()) << "shown while the hide animation runs";
  EXPECT_EQ(called, 0);
  world.Frames(10);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(called, 1);
}

TEST_F(PanelV2Fixture, HideDuringShowShrinksFromTheScaleReached) {
  panel->Show();
  world.Frames(3);  // 0.1 s of 0.3
  const float reached = Scale();
  ASSERT_GT(reached, 0.f);
  panel->Hide();
  world.Frames(1);
  // The factor leaves a little room for the easing. If 0.5 was reached the limit is 0.6, so a
  // shrink that began at full size would fail.
  EXPECT_LE(Scale(), reached * 1.2f) << "no jump to full size before shrinking";
  world.Frames(12);
  EXPECT_EQ(Scale(), 0.f);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(PanelV2Fixture, ShowDuringHideKeepsThePanelAndDropsThatHidesCallback) {
  int called = 0;
  panel->Show([&] { ++called; });
  world.Frames(12);
  panel->Hide();
  world.Frames(3);
  panel->Show();
  // Half a second is enough for both the interrupted hide and the new show to have ended, so a
  // callback that was merely late would be counted.
  world.Frames(15);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_NEAR(Scale(), 1.f, 1e-4f);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace uitest
