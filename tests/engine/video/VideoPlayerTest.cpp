/*
 * Plays a generated ten-frame clip in a hand-stepped engine and compares frame index, play state
 * and end events with the elapsed time. The fixture writes the frames and their JSON first, then
 * loads the clip through Resources and counts loopPointReached in ends. Playback starts by itself
 * in the first step, so Play is called only to resume after a pause. The last test needs no player
 * and feeds JSON straight to the clip loader.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestAssets.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoClipLoader.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

// A clip of 10 frames at 10 fps (1 s), stepped at 30 frames per second.
class VideoPlayerTest : public ::testing::Test {
 protected:
  // The cache is cleared before loading so that a clip cached under the same path by an earlier
  // test is not reused, and the files are written before Load looks for them.
  VideoPlayerTest() {
    RegisterEngineTypes();
    Resources::ClearCache();
    for (int i = 0; i < 10; ++i)
      assets.WriteSquareSvg("Video/Intro/f0" + std::to_string(i) + ".svg", 16, 9, "#ff0000");
    assets.WriteText("Video/Intro.json", R"({ "frameRate": 10, "folder": "Video/Intro" })");
    GameObject* g = GameObject::Create("Intro");
    player = g->AddComponent<VideoPlayer>();
    player->clip = Resources::Load<VideoClip>("Video/Intro");
    player->loopPointReached.AddListener([this] { ++ends; });
  }
  // Runs before the members are destroyed, so the cache is emptied while the engine and the assets
  // still exist.
  ~VideoPlayerTest() override { Resources::ClearCache(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }

  test::RenderTestAssets assets;
  Engine engine;
  VideoPlayer* player = nullptr;
  int ends = 0;
};

TEST_F(VideoPlayerTest, FrameFollowsTimeAndTheEndFiresOnce) {
  ASSERT_NE(player->clip, nullptr);
  EXPECT_EQ(player->frameCount(), 10);
  EXPECT_EQ(player->clip->framePaths[3], "Video/Intro/f03");
  // One clip frame lasts three steps, so step k shows frame k / 3 in integer division: step 2
  // gives 0, step 3 gives 1, step 29 gives 9. Step 30 is kept out of the loop because it ends the
  // clip.
  for (int k = 1; k < 30; ++k) {
    Frames(1);
    ASSERT_EQ(player->frame(), k / 3) << "after frame " << k;
    ASSERT_TRUE(player->isPlaying());
  }
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  Frames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->frame(), 9);  // the last frame stays until Stop
  EXPECT_EQ(player->currentSprite()->path(), "Video/Intro/f09");
  player->Stop();
  EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerTest, LoopingWrapsAndReportsEachLoop) {
  player->isLooping = true;
  // Thirty steps are exactly the clip's 1 s, so time has just wrapped back to frame 0.
  Frames(30);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0);
  Frames(30);
  EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, PauseHoldsTimeAndPlayResumes) {
  // Six steps make 0.2 s, which is frame 2. The ten paused steps add nothing, so three more reach
  // 0.3 s and frame 3.
  Frames(6);
  player->Pause();
  Frames(10);
  EXPECT_EQ(player->frame(), 2);
  EXPECT_TRUE(player->isPaused());
  player->Play();
  Frames(3);
  EXPECT_EQ(player->frame(), 3);
}

TEST_F(VideoPlayerTest, SkipEndsOnlyWhenAllowed) {
  Frames(3);
  // Without canSkip the call changes nothing; with it, Skip acts like a natural end: the event
  // fires and the last frame stays.
  player->Skip();
  EXPECT_TRUE(player->isPlaying());
  player->canSkip = true;
  player->Skip();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player->frame(), 9);
}

TEST_F(VideoPlayerTest, ImageModeSetsTheTargetSprite) {
  GameObject* ui = GameObject::Create("Screen", nullptr, true);
  auto* image = ui->AddComponent<Image>();
  player->renderMode = VideoRenderMode::Image;
  player->targetImage = image;
  Frames(7);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->path(), "Video/Intro/f02");
}

TEST_F(VideoPlayerTest, FullScreenDrawsLetterboxedOverEverything) {
  auto& render = engine.Add<RenderSystem>(RenderSettings{.width = 64, .height = 64});
  ASSERT_TRUE(render.ok());
  Frames(1);
  render.RenderOnce();
  PixelImage frame = render.ReadPixels();
  // On the 64 x 64 target a 16:9 frame is 36 pixels high and spans y 14..50, so y 4 falls in the
  // bar.
  EXPECT_GT(frame.AtScreen(32, 32).r, 0.9f);  // 16:9 frame fills the width
  EXPECT_LT(frame.AtScreen(32, 4).r, 0.1f);   // black bar below it
  // The screen size is global, so it is set to 1920 x 1080 again for the tests that follow.
  Screen::SetSize(1920, 1080, 96.f);
}

TEST(VideoClipLoaderTest, BadClipsAreRefusedNamingTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "frameRate": 0, "frames": ["a"] })", "'frameRate' must be a number above 0"},
      {R"({ "frames": [] })", "the clip has no frames"},
      {R"({ "frames": ["a"], "folder": "b" })", "give either 'frames' or 'folder'"},
      {R"({ "frames": [1] })", "frame 0 must be a resource path"},
      {R"({ "frames": ["a"], "fps": 3 })", "unknown key 'fps'"},
      {R"({ "folder": "../outside" })", "not a resource path inside assets/"},
  };
  for (const auto& [json, message] : cases) {
    std::vector<std::string> errors;
    EXPECT_EQ(VideoClipLoader::Parse(nlohmann::json::parse(json), "Video/Bad.json", errors),
              nullptr)
        << message;
    ASSERT_FALSE(errors.empty()) << message;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with the file name.
    EXPECT_EQ(errors.front().rfind("Video/Bad.json: ", 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find(message), std::string::npos) << errors.front();
  }
}

}  // namespace
