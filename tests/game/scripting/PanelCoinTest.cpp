/*
 * Checks a coin that a trigger object shows on the pause screen, from its appearance to its single
 * payment. The fixture builds the screens with a root and a frame inside, and a helper sets up the
 * trigger while it is inactive, because activating it places the coin. A tap fires the trigger's
 * hook and removes the coin for good, while disabling the trigger removes it until it is enabled
 * again.
 */
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/widgets/Button.h"
#include "game/scripting/PanelCoin.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using engine::GameObject;
using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

class PanelCoinTest : public ::testing::Test {
 protected:
  PanelCoinTest() {
    world.MakeScreens();
    GameObject* root = GameObject::Create("Root", world.pausePanel->transform(), true);
    frame = GameObject::Create("Frame", root->transform(), true)->transform();
    // The cast gives null unless the object was created with a RectTransform, and a null root
    // means that no coin is shown.
    world.pausePanel->rootRect = dynamic_cast<engine::RectTransform*>(root->transform());
  }
  PanelCoin* MakeCoin() {
    holder = GameObject::Create("PauseCoin");
    holder->SetActive(false);  // fields first, as a level's data sets them
    PanelCoin* coin = holder->AddComponent<PanelCoin>();
    coin->anchoredPosition = {-300.f, 200.f};
    fired.Listen(coin->m_voidEvent);
    holder->SetActive(true);
    return coin;
  }
  // The fixture puts nothing else into the frame, so its child count is the number of coins.
  int CoinsOnScreen() const { return static_cast<int>(frame->childCount()); }

  ToolboxWorld world;
  engine::Transform* frame = nullptr;
  GameObject* holder = nullptr;
  HookCounter fired;
};

TEST_F(PanelCoinTest, TheCoinSitsInThePauseFrameAndATapPaysItOnce) {
  PanelCoin* coin = MakeCoin();
  ASSERT_NE(coin->coinObject(), nullptr);
  EXPECT_EQ(coin->coinObject()->transform()->parent(), frame);
  auto* rect = dynamic_cast<engine::RectTransform*>(coin->coinObject()->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-300.f, 200.f));

  // Invokes the button's callback directly, so no pointer input is needed.
  coin->coinObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(fired.count, 1);
  EXPECT_TRUE(coin->collected);
  EXPECT_EQ(coin->coinObject(), nullptr);
  world.Frames(1);
  EXPECT_EQ(CoinsOnScreen(), 0) << "taken off the screen";

  // Collecting again and switching the trigger off and on are the ways a second payment or a
  // second coin could come about.
  coin->Collect();
  coin->set_enabled(false);
  coin->set_enabled(true);
  EXPECT_EQ(fired.count, 1) << "paid once";
  EXPECT_EQ(coin->coinObject(), nullptr) << "a taken coin does not come back";
}

TEST_F(PanelCoinTest, DisablingOrDestroyingTheTriggerTakesTheCoinOffTheScreen) {
  PanelCoin* coin = MakeCoin();
  coin->set_enabled(false);
  world.Frames(1);
  EXPECT_EQ(CoinsOnScreen(), 0);
  coin->set_enabled(true);
  world.Frames(1);
  EXPECT_EQ(CoinsOnScreen(), 1) << "shown again while untaken";
  engine::SceneManager::Current().Destroy(holder);
  world.Frames(1);
  EXPECT_EQ(CoinsOnScreen(), 0) << "a released level leaves no coin behind";
  EXPECT_EQ(fired.count, 0);
}

TEST_F(PanelCoinTest, WithoutTheScreenItWarnsAndShowsNothing) {
  // Cleared before MakeCoin, since the coin is placed as soon as the holder becomes active.
  world.pausePanel->rootRect = nullptr;
  gametest::LogLines log;
  PanelCoin* coin = MakeCoin();
  EXPECT_EQ(coin->coinObject(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "PanelCoin on 'PauseCoin': the screen is missing; no coin shown"),
            1);
}

}  // namespace
