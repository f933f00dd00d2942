/*
 * Sends pointer events straight to a Button and checks its state, its image's tint and the number
 * of clicks. The fixture sets the fade to zero so that the tint jumps with the state, and gives
 * each state its own colour so that the tint tells which one is active. One engine step runs
 * before each test.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/PointerEventData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

using namespace engine;
using engine::test::UiTestScene;

namespace {

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    image = ui.AddImage("Button", ui.root());
    button = image->gameObject()->AddComponent<Button>();
    button->fadeDuration = 0.f;
    button->normalColor = Color(1, 1, 1);
    button->highlightedColor = Color(0.9f, 0.9f, 0.9f);
    button->pressedColor = Color(0.5f, 0.5f, 0.5f);
    button->disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    button->onClick.AddListener([this] { ++clicks; });
    ui.engine.Step(1.f / 30);  // Start; the tint follows the state
  }
  Color Tint() const { return image->tint(); }

  UiTestScene ui;
  Image* image = nullptr;
  Button* button = nullptr;
  // Left as created it acts as a left button event, since the first test gets its click from it
  // unchanged.
  PointerEventData e;
  int clicks = 0;
};

TEST_F(ButtonTest, TintFollowsHoverPressAndRelease) {
  EXPECT_EQ(Tint(), Color(1, 1, 1));
  button->OnPointerEnter(e);
  EXPECT_EQ(button->currentState(), SelectionState::Highlighted);
  EXPECT_EQ(Tint(), Color(0.9f, 0.9f, 0.9f));
  button->OnPointerDown(e);
  EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f));
  // The pointer is still over the button, so the release leads back to the highlighted colour and
  // not to the normal one.
  button->OnPointerUp(e);
  button->OnPointerClick(e);
  EXPECT_EQ(Tint(), Color(0.9f, 0.9f, 0.9f));
  button->OnPointerExit(e);
  EXPECT_EQ(Tint(), Color(1, 1, 1));
  EXPECT_EQ(clicks, 1);
  // The image's own colour stays; the tint multiplies in at draw time.
  EXPECT_EQ(image->color, Color::White());
}

TEST_F(ButtonTest, RightClicksAndNonInteractableButtonsDoNotFire) {
  e.button = PointerButton::Right;
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
  e.button = PointerButton::Left;
  // With no fade the disabled colour is there at once, without a step.
  button->set_interactable(false);
  EXPECT_EQ(button->currentState(), SelectionState::Disabled);
  EXPECT_EQ(Tint(), Color(0.2f, 0.2f, 0.2f, 0.5f));
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
  button->set_interactable(true);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, CanvasGroupAboveDisablesAndTintUpdatesNextFrame) {
  auto* group = ui.canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The group's flag is set on another object, so the button's tint is checked only after a frame
  // has passed.
  ui.engine.Step(1.f / 30);
  EXPECT_EQ(Tint(), Color(0.2f, 0.2f, 0.2f, 0.5f));
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
  // The fade takes three steps of 1/30 s. Right after the press no time has passed and the tint is
  // unchanged; one step lands between the two colours, and four more go past the end, where the
  // tint must rest at 0.5.
  button->fadeDuration = 0.1f;
  button->OnPointerDown(e);
  EXPECT_EQ(Tint(), Color(1, 1, 1));
  ui.engine.Step(1.f / 30);
  EXPECT_GT(Tint().r, 0.5f);
  EXPECT_LT(Tint().r, 1.f);
  for (int i = 0; i < 4; ++i) ui.engine.Step(1.f / 30);
  EXPECT_NEAR(Tint().r, 0.5f, 1e-5f);
}

}  // namespace
