// The comfort screen's music step on the running game music.
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "game/screens/ComfortPanel.h"
#include "tests/game/flow/FlowWorld.h"

namespace {

// The game starts its music at 0.2; one step down from 100 % makes it 0.15, as a
// restart at 75 % plays it.
TEST(ComfortPanelMusic, AStepDownMakesTheRunningMusicQuieter) {
  flowtest::FlowWorld world;
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->musicChannel);
  ASSERT_NEAR(sound->musicChannel->volume(), 0.2f, 1e-6) << "the game's music at 100 %";
  auto* panel = engine::GameObject::Create("ComfortPanel")->AddComponent<ComfortPanel>();
  panel->StepMusic();
  EXPECT_NEAR(sound->musicVolume, 0.75f, 1e-6);
  EXPECT_NEAR(sound->musicChannel->volume(), 0.15f, 1e-6);
}

}  // namespace
