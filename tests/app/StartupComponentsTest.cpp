// The two simpler start-up components a build may place instead of HYKBManager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "studio/LogoPanel.h"
#include "studio/SplashVideo.h"

namespace {

// The scene builder only records the requested name and reports success, so the tests read scene
// changes from built and no real scene content is needed.
class StartupComponentsTest : public ::testing::Test {
 protected:
  StartupComponentsTest() {
    engine::RegisterEngineTypes();
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine.scenes().SetSceneBuilder([this](const std::string& name, engine::Scene&) {
      built.push_back(name);
      return true;
    });
  }
  // Runs the nearest whole number of 1/30 s frames. The added half keeps a product that lands just
  // under a whole number from losing a frame: 0.9 s gives 27 frames and 0.2 s gives 6.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 30.f + 0.5f); ++i) engine.Step(1.f / 30.f);
  }
  engine::Engine engine;
  std::vector<std::string> built;
};

TEST_F(StartupComponentsTest, TheLogoStaysItsTimeThenTheNextSceneComes) {
  auto detached = engine::GameObject::CreateDetached("Logo");
  auto* logo = detached->AddComponent<LogoPanel>();
  // The fields are set while the object is still detached, so they are in place before Adopt puts
  // it in the scene.
  logo->logoDurTime = 1.f;
  logo->NextScene = "Game";
  engine::GameObject::Adopt(std::move(detached), nullptr);
  Seconds(0.9f);
  EXPECT_TRUE(built.empty());
  Seconds(0.2f);
  // By now 33 frames, or 1.1 s, have run. Comparing the whole vector also catches a scene
  // requested twice.
  EXPECT_EQ(built, std::vector<std::string>{"Game"});
}

TEST_F(StartupComponentsTest, TheSplashMovieLoadsTheMainSceneWhenItEndsOrIsSkipped) {
  for (bool skip : {false, true}) {
    // Both passes share one engine, so the "Game" left by the first would otherwise satisfy or
    // spoil the second.
    built.clear();
    auto detached = engine::GameObject::CreateDetached("Splash");
    auto* player = detached->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    auto* splash = detached->AddComponent<SplashVideo>();
    splash->videoUrl = "Video/Intro";
    splash->mainScene = "Game";
    splash->player.Reset(player);
    engine::GameObject::Adopt(std::move(detached), nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->backgroundColor, engine::Color::White());
    EXPECT_TRUE(built.empty());
    if (skip) {
      player->Skip();
      Seconds(0.1f);
    } else {
      Seconds(3.f);
    }
    EXPECT_EQ(built, std::vector<std::string>{"Game"}) << (skip ? "skipped" : "played out");
  }
}

}  // namespace
