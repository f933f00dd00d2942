#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/run/WindowPlacement.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  WindowPlacementTest() {
    std::string pattern = (fs::temp_directory_path() / "tp-window-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    PlayerPrefs::Instance().Open(dir);
  }
  ~WindowPlacementTest() override {
    PlayerPrefs::Instance().Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  RenderSettings Restored(bool sizeGiven = false) {
    PlatformSettings platform;
    platform.sizeGiven = sizeGiven;
    RenderSettings render;
    WindowPlacement::Restore(platform, render);
    return render;
  }

  fs::path dir;
};

TEST_F(WindowPlacementTest, TheWindowComesBackAsItWasLeftAfterAReopen) {
  WindowPlacement::Remember({120, 80}, {1280, 720}, false);
  PlayerPrefs::Instance().Close();
  PlayerPrefs::Instance().Open(dir);
  RenderSettings r = Restored();
  EXPECT_EQ(r.width, 1280);
  EXPECT_EQ(r.height, 720);
  ASSERT_TRUE(r.hasPosition);
  EXPECT_EQ(r.x, 120);
  EXPECT_EQ(r.y, 80);
  EXPECT_FALSE(r.fullscreen);
}

TEST_F(WindowPlacementTest, FullscreenKeepsTheWindowedSizeForLater) {
  WindowPlacement::Remember({10, 20}, {1024, 600}, false);
  WindowPlacement::Remember({0, 0}, {3840, 2160}, true);
  RenderSettings r = Restored();
  EXPECT_TRUE(r.fullscreen);
  EXPECT_EQ(r.width, 1024);
  EXPECT_EQ(r.x, 10);
}

TEST_F(WindowPlacementTest, FirstRunTooSmallAndCommandLineSizesKeepTheDefaults) {
  RenderSettings fresh = Restored();
  EXPECT_EQ(fresh.width, RenderSettings{}.width);
  EXPECT_FALSE(fresh.hasPosition);

  WindowPlacement::Remember({0, 0}, {100, 50}, false);  // a size no one plays at
  EXPECT_EQ(Restored().width, RenderSettings{}.width);

  WindowPlacement::Remember({0, 0}, {800, 600}, false);
  EXPECT_EQ(Restored(/*sizeGiven=*/true).width, RenderSettings{}.width);
  EXPECT_EQ(Restored().width, 800);
}

}  // namespace
