/*
 * Checks how the game window's size, place and fullscreen state are kept and brought back.
 * WindowPlacement::Remember stores them in PlayerPrefs, Restore reads them into RenderSettings and
 * asks a callback for the display's usable area, and Fit adjusts the result to that area. The
 * fixture opens the shared preferences in a scratch directory, which must happen before anything
 * is remembered, and closes them again. Fit is also tested alone with a table of displays.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/run/WindowPlacement.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  // The preferences are one shared instance, so each test opens them on its own directory.
  WindowPlacementTest() { PlayerPrefs::Instance().Open(dir); }
  // This runs before the members are destroyed, so the preferences are closed while the scratch
  // directory object still exists.
  ~WindowPlacementTest() override { PlayerPrefs::Instance().Close(); }
  // Starts from default settings, so a value that Restore leaves alone equals the one in
  // RenderSettings{}.
  RenderSettings Restored(bool sizeGiven = false) {
    PlatformSettings platform;
    platform.sizeGiven = sizeGiven;
    RenderSettings render;
    // A display large enough for every kept size here: fitting has its own tests.
    WindowPlacement::Restore(platform, render, [](bool, int, int) {
      return WindowPlacement::Area{0, 0, 7680, 4320};
    });
    return render;
  }

  // Must stay above dir, which is initialised from it.
  testsupport::ScratchDir scratch{"tp-window"};
  fs::path dir = scratch.path();
};

TEST_F(WindowPlacementTest, TheWindowComesBackAsItWasLeftAfterAReopen) {
  WindowPlacement::Remember({120, 80}, {1280, 720}, false);
  // Closing and reopening makes the values come from what was stored in the directory and not from
  // memory.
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
  // While fullscreen, only the flag may be taken over. Storing this size and place as well would
  // leave no window to go back to.
  WindowPlacement::Remember({0, 0}, {3840, 2160}, true);
  RenderSettings r = Restored();
  EXPECT_TRUE(r.fullscreen);
  EXPECT_EQ(r.width, 1024);
  EXPECT_EQ(r.x, 10);
}

TEST_F(WindowPlacementTest, FirstRunTooSmallAndCommandLineSizesKeepTheDefaults) {
  RenderSettings fresh = Restored();
  EXPECT_EQ(fresh.width, RenderSettings{}.width);
  EXPECT_TRUE(fresh.hasPosition) << "centred on the usable area";
  // 80 % of this area is 6144x3456, so the default 1920 wide window is not shrunk, only centred at
  // x = 2880.
  EXPECT_EQ(fresh.x, (7680 - 1920) / 2);

  WindowPlacement::Remember({0, 0}, {100, 50}, false);  // a size no one plays at
  EXPECT_EQ(Restored().width, RenderSettings{}.width);

  WindowPlacement::Remember({0, 0}, {800, 600}, false);
  // A size from the command line wins over the kept one but does not erase it: the next line still
  // gets 800.
  EXPECT_EQ(Restored(/*sizeGiven=*/true).width, RenderSettings{}.width);
  EXPECT_EQ(Restored().width, 800);
}

// The window and the display's usable area (below a 32-point panel on some): first
// windows at most 80 % of it in 16:9, kept sizes shrunk only when larger, centred
// when the kept place would leave the area, a --size as given.
TEST(WindowPlacementFit, TheWindowFitsTheUsableArea) {
  using Area = WindowPlacement::Area;
  // Take the display with a panel: 80 % of the 736 points of height is 588.8, and 16:9 makes that
  // 1046.75 wide. Fractions are dropped, giving 1046x588.
  const struct {
    const char* what;
    // The origin matters as well as the size. On a second display starting at x = 1920, a kept x
    // of 2000 lies inside and stays. An empty area means no display is known, and nothing is
    // changed.
    Area area;
    int w, h;  // before: the built-in size, a kept one or a --size
    // A kept size that is too large shrinks in its own proportions, not to 16:9: 1920x1200 on
    // 1280x720 becomes 921x576. A given size stays even when it is larger than the area.
    bool kept, given;
    bool hadPosition;
    // A kept place is used only if the whole window fits there. At x = 1000, a 1280 wide window
    // would end at 2280 on a 1920 wide area, so it is centred at 320, 180.
    int x, y;  // the kept place, when there is one
    // Centring adds the area's origin: below the panel, y is 32 + (736 - 588) / 2 = 106.
    int wantW, wantH, wantX, wantY;
  } cases[] = {
      {"first window on 1280x720",
       {0, 0, 1280, 720},
       1920,
       1080,
       false,
       false,
       false,
       0,
       0,
       1024,
       576,
       128,
       72},
      {"first window below a panel",
       {0, 32, 1366, 736},
       1920,
       1080,
       false,
       false,
       false,
       0,
       0,
       1046,
       588,
       160,
       106},
      {"first window on a 4:3 display",
       {0, 0, 1024, 768},
       1920,
       1080,
       false,
       false,
       false,
       0,
       0,
       819,
       460,
       102,
       154},
      {"first window on a large display",
       {0, 0, 3840, 2160},
       1920,
       1080,
       false,
       false,
       false,
       0,
       0,
       1920,
       1080,
       960,
       540},
      {"first window on a portrait display",
       {0, 0, 1080, 1920},
       1920,
       1080,
       false,
       false,
       false,
       0,
       0,
       864,
       486,
       108,
       717},
      {"kept size larger than the display",
       {0, 0, 1280, 720},
       1920,
       1200,
       true,
       false,
       true,
       50,
       40,
       921,
       576,
       179,
       72},
      {"kept size that fits, kept place",
       {0, 0, 1920, 1080},
       1280,
       720,
       true,
       false,
       true,
       100,
       80,
       1280,
       720,
       100,
       80},
      {"kept size hanging off the area",
       {0, 0, 1920, 1080},
       1280,
       720,
       true,
       false,
       true,
       1000,
       600,
       1280,
       720,
       320,
       180},
      {"kept size on a second display",
       {1920, 0, 2560, 1440},
       1280,
       720,
       true,
       false,
       true,
       2000,
       100,
       1280,
       720,
       2000,
       100},
      {"--size as given",
       {0, 0, 1280, 720},
       1920,
       1080,
       false,
       true,
       false,
       0,
       0,
       1920,
       1080,
       0,
       0},
      {"no display known", {}, 1920, 1080, false, false, false, 0, 0, 1920, 1080, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RenderSettings r;
    r.width = c.w;
    r.height = c.h;
    r.hasPosition = c.hadPosition;
    r.x = c.x;
    r.y = c.y;
    // Fit changes the settings in place, so r carries both the input and the result.
    WindowPlacement::Fit(r, c.area, c.kept, c.given);
    EXPECT_EQ(r.width, c.wantW);
    EXPECT_EQ(r.height, c.wantH);
    EXPECT_EQ(r.x, c.wantX);
    EXPECT_EQ(r.y, c.wantY);
  }
}

// A kept window too large for the display it now opens on, through the preferences.
TEST_F(WindowPlacementTest, AKeptWindowLargerThanTheDisplayIsShrunkAndCentred) {
  WindowPlacement::Remember({0, 0}, {2560, 1440}, false);
  PlatformSettings platform;
  RenderSettings r;
  // Restored() would offer its large display, so this test calls Restore with a small one. The
  // kept size shrinks to 80 % of it, which is 1024x576.
  WindowPlacement::Restore(platform, r, [](bool, int, int) {
    return WindowPlacement::Area{0, 0, 1280, 720};
  });
  EXPECT_EQ(r.width, 1024);
  EXPECT_EQ(r.height, 576);
  EXPECT_EQ(r.x, 128);
  EXPECT_EQ(r.y, 72);
}

}  // namespace
