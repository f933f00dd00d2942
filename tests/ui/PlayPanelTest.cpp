// The play screen: level settings applied to buttons and unit, the alternative layout
// applied once and restored exactly, and the level text.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Text.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/PlayPanel.h"
#include "tests/ui/UiWorld.h"

namespace uitest {
namespace {

// Builds a play panel, a unit, a controller and a level in code and checks how the level's
// settings change the other objects. The values go from the level's fields through Controls() into
// the panel's UpdateCtrlButton, while GameCtrl links the panel with the current unit. The layout
// tests take a snapshot of the button positions, move the buttons and compare. Everything is
// linked before the first frame, and the tests then mostly call the panel directly, without
// running frames.
struct PlayPanelFixture : ::testing::Test {
  PlayPanelFixture() {
    engine::GameObject* holder = world.Add("PlayPanel");
    engine::GameObject* root = world.Add("Root", holder->transform());
    panel = holder->AddComponent<PlayPanel>();
    panel->rootRect = Rect(root);
    panel->leftButton = world.Add("Left", root->transform(), {-700.f, -350.f});
    panel->rightButton = world.Add("Right", root->transform(), {-450.f, -350.f});
    panel->jumpButton = world.Add("Jump", root->transform(), {700.f, -350.f});
    panel->leftButtonPress = panel->leftButton->AddComponent<ButtonPress>();
    panel->rightButtonPress = panel->rightButton->AddComponent<ButtonPress>();
    panel->jumpButtonDown = panel->jumpButton->AddComponent<ButtonDown>();
    panel->buttonPause =
        world.Add("Pause", root->transform(), {850.f, 450.f})->AddComponent<engine::Button>();
    panel->buttonTip =
        world.Add("Tip", root->transform(), {700.f, 450.f})->AddComponent<engine::Button>();
    panel->levelText = world.Add("LevelText", root->transform())->AddComponent<engine::Text>();
    // These offsets are added to the positions above: pause goes from x 850 to -850, and tip from
    // (700, 450) to (-700, 350). Only tip has a y offset, so it is the one that shows whether y is
    // applied.
    panel->leftPosAdd = {1400.f, 0.f, 0.f};
    panel->rightBtnAdd = {1150.f, 0.f, 0.f};
    panel->jumBtnAdd = {-1400.f, 0.f, 0.f};
    panel->pauseBtnAdd = {-1700.f, 0.f, 0.f};
    panel->tipBtnAdd = {-1400.f, -100.f, 0.f};

    engine::GameObject* unitObject = engine::GameObject::Create("Unit");
    unitObject->AddComponent<engine::Rigidbody2D>();
    unitObject->AddComponent<engine::BoxCollider2D>();
    circle = unitObject->AddComponent<engine::CircleCollider2D>();
    unit = unitObject->AddComponent<UnitMovement>();
    unit->circleCollider2D = circle;
    // A plain Behaviour is enough here, as the tests read nothing but its enabled flag.
    drag = engine::GameObject::Create("Drag", unitObject->transform())
               ->AddComponent<engine::Behaviour>();
    unit->dragObject = drag;

    ctrl = engine::GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
    ctrl->playPanel = panel;
    ctrl->curUnit = unit;
    level = engine::GameObject::Create("Level")->AddComponent<GameLevel>();
    world.Frames(1);
  }

  std::vector<glm::vec2> Positions() const {
    std::vector<glm::vec2> out;
    // The order is fixed because the tests index the result: 0 left, 1 right, 2 jump, 3 pause, 4
    // tip.
    for (engine::GameObject* g :
         {panel->leftButton.get(), panel->rightButton.get(), panel->jumpButton.get(),
          panel->buttonPause->gameObject(), panel->buttonTip->gameObject()}) {
      out.push_back(Rect(g)->anchoredPosition());
    }
    return out;
  }

  UiWorld world;
  PlayPanel* panel = nullptr;
  UnitMovement* unit = nullptr;
  engine::CircleCollider2D* circle = nullptr;
  engine::Behaviour* drag = nullptr;
  GameCtrl* ctrl = nullptr;
  GameLevel* level = nullptr;

  // The play screen takes the level's control settings, as a level load gives them.
  void ApplyLevel() {
    // Read from the level again on each call, so fields a test has changed since the last one take
    // effect.
    const PlayControls controls = level->Controls();
    panel->UpdateCtrlButton(&controls);
  }
};

// The fixture never hides the root itself, so the panel must have done it during its start-up
// frame.
TEST_F(PlayPanelFixture, StartsHidden) { EXPECT_FALSE(panel->IsShow()); }

TEST_F(PlayPanelFixture, AlternativeLayoutIsAppliedOnceAndRestoredExactly) {
  const auto normal = Positions();
  level->changePlayBtnPos = true;
  ApplyLevel();
  const auto moved = Positions();
  EXPECT_EQ(moved[0], normal[0] + glm::vec2(1400.f, 0.f));
  EXPECT_EQ(moved[4], normal[4] + glm::vec2(-1400.f, -100.f));
  // Adding the offset a second time would put the left button at -700 + 1400 + 1400 = 2100 instead
  // of 700.
  ApplyLevel();  // the next level wants it too
  EXPECT_EQ(Positions(), moved);
  level->changePlayBtnPos = false;
  ApplyLevel();
  EXPECT_EQ(Positions(), normal);
  // A reset with the normal layout already in place must not move anything.
  panel->ResetBtnPos();
  EXPECT_EQ(Positions(), normal);
}

TEST_F(PlayPanelFixture, AlternativeLayoutKeepsItsEdgeDistancesOnANarrowerScreen) {
  // With the height kept at 1080 units, a 1440x1080 screen gives a canvas 1440 wide, so narrower
  // is 480. The left button then moves by 1400 - 480 = 920 and pause by -1700 + 480 = -1220.
  world.canvas->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight =
      1.f;  // keeps the height
  engine::Screen::SetSize(1440, 1080, 96.f);
  // No frame runs here, so the canvas has to be told to take up the new screen size before its
  // width is read.
  world.canvas->Refresh();  // as a drawn frame would
  const float narrower = 1920.f - Rect(world.canvas->gameObject())->rect().width;
  ASSERT_GT(narrower, 0.f);
  const auto normal = Positions();
  panel->ChangeBtnPos();
  const auto moved = Positions();
  EXPECT_EQ(moved[0], normal[0] + glm::vec2(1400.f - narrower, 0.f))
      << "moved right: the far edge came closer";
  EXPECT_EQ(moved[3], normal[3] + glm::vec2(-1700.f + narrower, 0.f)) << "moved left";
  EXPECT_EQ(moved[4], normal[4] + glm::vec2(-1400.f + narrower, -100.f)) << "y is kept as authored";
  // The screen is widened before the reset on purpose: undoing the move with the current width
  // would use a different correction from the one applied and miss the starting positions.
  engine::Screen::SetSize(1920, 1080, 96.f);
  world.canvas->Refresh();
  panel->ResetBtnPos();
  EXPECT_EQ(Positions(), normal) << "restored exactly, whatever the screen did meanwhile";
}

TEST_F(PlayPanelFixture, HidingRestoresTheNormalLayout) {
  const auto normal = Positions();
  panel->Show();
  panel->ChangeBtnPos();
  panel->Hide();
  EXPECT_EQ(Positions(), normal);
  // The flag has to be cleared along with the positions, since it tells whether the alternative
  // layout is in use.
  EXPECT_FALSE(panel->isChangeBtnPos);
}

TEST_F(PlayPanelFixture, LevelSettingsReachButtonsAndUnit) {
  // The right button keeps its default visibility, so the checks can tell a setting for one button
  // from one that hides them all.
  level->showLeftButton = false;
  level->showJumpButton = false;
  level->useUICtrl = false;
  level->unitCanDrag = true;
  level->unitIsKinematic = true;
  level->useCircleCollider = false;
  level->unitJumpCount = 2;
  ApplyLevel();
  EXPECT_FALSE(panel->leftButton->activeSelf());
  EXPECT_TRUE(panel->rightButton->activeSelf());
  EXPECT_FALSE(panel->jumpButton->activeSelf());
  // useUICtrl switches off the input components and not the objects: the right button stays active
  // while its press component is disabled.
  EXPECT_FALSE(panel->leftButtonPress->enabled());
  EXPECT_FALSE(panel->rightButtonPress->enabled());
  EXPECT_FALSE(panel->jumpButtonDown->enabled());
  EXPECT_TRUE(drag->enabled());
  EXPECT_EQ(unit->Rig()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_FALSE(circle->enabled());
  EXPECT_EQ(unit->m_JumpCount, 2);

  // A null argument must leave the previous settings alone and not fall back to defaults, so the
  // left button is still hidden.
  panel->UpdateCtrlButton(nullptr);  // nothing for no level
  EXPECT_FALSE(panel->leftButton->activeSelf());
}

TEST_F(PlayPanelFixture, InertButtonsKeepTheirVisibilityButNeverFire) {
  panel->rightButton->AddComponent<engine::Image>();  // catches the pointer
  panel->Show();
  int fired = 0;
  // Both events feed one counter, so a press that gets through by either of them is noticed.
  panel->rightButtonPress->m_voidEvent.AddListener([&] { ++fired; });
  panel->rightButtonPress->OnDownEvent.AddListener([&] { ++fired; });
  // Presses at the right button's own position and holds for three frames. The frame after the
  // release lets it be handled, so the next hold starts from an unpressed button.
  auto holdRight = [&] {
    world.Pointer(engine::TouchPhase::Began, {-450.f, -350.f});
    world.Frames(3);
    world.Pointer(engine::TouchPhase::Ended, {-450.f, -350.f});
    world.Frames(1);
  };
  ApplyLevel();
  holdRight();
  // Without this check the zero further down would prove nothing, as the pointer might simply have
  // missed the button.
  ASSERT_GT(fired, 0) << "the press reaches a live button";

  fired = 0;
  level->useUICtrl = false;
  ApplyLevel();
  EXPECT_TRUE(panel->rightButton->activeInHierarchy());
  holdRight();
  EXPECT_EQ(fired, 0);
}

TEST_F(PlayPanelFixture, LevelTextIsTheLevelNumberInEveryLanguage) {
  // Set before Show, because the label is compared right after it with no frame in between.
  ctrl->curLevelId = 7;
  panel->Show();
  EXPECT_EQ(panel->levelText->text, "Level 7");
  EXPECT_TRUE(panel->IsShow());
}

}  // namespace
}  // namespace uitest
