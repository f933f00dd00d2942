// The driver's layout expectations: "expect apart" for two UI elements that must not
// overlap on screen, "expect inside" for one that must stay within another.
#include <gtest/gtest.h>

#include <sstream>

#include "../widgets/UiTestScene.h"
#include "engine/run/EngineCommands.h"
#include "engine/run/ScriptDriver.h"

using namespace engine;

namespace {

class LayoutExpectationsTest : public ::testing::Test {
 protected:
  LayoutExpectationsTest() : driver(ui.engine, out, "layout.script") {
    EngineCommands::Register(driver);
    GameObject* frame = ui.Add("Frame", ui.root(), {.size = {400.f, 200.f}});
    ui.Add("Left", frame->transform(), {.position = {-100.f, 0.f}, .size = {100.f, 100.f}});
    ui.Add("Touching", frame->transform(), {.position = {0.f, 0.f}, .size = {100.f, 100.f}});
    ui.Add("Over", frame->transform(), {.position = {-60.f, 20.f}, .size = {100.f, 100.f}});
    ui.Add("Poking", frame->transform(), {.position = {180.f, 0.f}, .size = {100.f, 100.f}});
    GameObject::Create("World");
  }
  int Run(const std::string& line) { return driver.RunText(line + "\n"); }

  test::UiTestScene ui;
  std::ostringstream out;
  ScriptDriver driver;
};

TEST_F(LayoutExpectationsTest, ApartFailsOnlyForAnOverlap) {
  EXPECT_EQ(Run("expect apart Left Touching"), 0) << "a shared edge is no overlap";
  EXPECT_EQ(Run("expect apart Touching Poking"), 0);
  EXPECT_EQ(Run("expect apart Left Over"), 1);
  EXPECT_NE(out.str().find("'Left' at (810, 490) 100x100 overlaps 'Over'"), std::string::npos)
      << out.str();
}

TEST_F(LayoutExpectationsTest, InsideFailsForAnElementReachingOut) {
  EXPECT_EQ(Run("expect inside Left Frame"), 0);
  EXPECT_EQ(Run("expect inside Poking Frame"), 1);
  EXPECT_NE(out.str().find("'Poking' at (1090, 490) 100x100 reaches out of 'Frame'"),
            std::string::npos)
      << out.str();
}

// A failed line ends the run, so each test ends with its one failing line.
TEST_F(LayoutExpectationsTest, AnObjectOutsideTheUiIsRefused) {
  EXPECT_EQ(Run("expect inside Left World"), 1);
  EXPECT_NE(out.str().find("'World' is not a UI element"), std::string::npos) << out.str();
}

}  // namespace
