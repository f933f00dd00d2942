/*
 * Checks that a level object with CaptionColor tints the play screen's level caption while it is
 * active, and hands the earlier colour back when it is switched off or destroyed. The fixture
 * gives the caption a dark ink, and MakeNight activates the tinting object only after its colour
 * is set.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneManager.h"
#include "engine/widgets/Text.h"
#include "game/flow/CaptionColor.h"
#include "game/screens/PlayPanel.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using engine::Color;
using engine::GameObject;

class CaptionColorTest : public ::testing::Test {
 protected:
  CaptionColorTest() {
    world.MakeScreens();
    caption = GameObject::Create("LevelText", world.playPanel->gameObject()->transform())
                  ->AddComponent<engine::Text>();
    caption->color = ink;
    world.playPanel->levelText = caption;
  }
  CaptionColor* MakeNight() {
    night = GameObject::Create("NightSky");
    night->SetActive(false);  // fields first, as a level's data sets them
    CaptionColor* tint = night->AddComponent<CaptionColor>();
    tint->color = light;
    night->SetActive(true);
    return tint;
  }

  toolboxtest::ToolboxWorld world;
  engine::Text* caption = nullptr;
  GameObject* night = nullptr;
  const Color ink = Color::FromBytes(61, 53, 82);
  const Color light = Color::FromBytes(220, 215, 238);
};

TEST_F(CaptionColorTest, TheCaptionIsLightWhileTheObjectIsOnAndGetsItsInkBack) {
  MakeNight();
  EXPECT_EQ(caption->color, light);
  night->SetActive(false);
  EXPECT_EQ(caption->color, ink) << "the level switched the night off";
  night->SetActive(true);
  EXPECT_EQ(caption->color, light);
  engine::SceneManager::Current().Destroy(night);
  // The object is destroyed in the course of this frame, and the caption must have its ink again
  // afterwards.
  world.Frames(1);
  EXPECT_EQ(caption->color, ink) << "a released level leaves the caption as it was";
}

TEST_F(CaptionColorTest, AColourSetByOthersMeanwhileIsKept) {
  MakeNight();
  const Color other = Color::FromBytes(255, 0, 0);
  // The caption no longer shows the tint's own colour, so switching the object off must not put
  // the ink back over it.
  caption->color = other;
  night->SetActive(false);
  EXPECT_EQ(caption->color, other);
}

}  // namespace
