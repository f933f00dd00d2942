/*
 * Runs short scripts through a ScriptDriver on a headless engine and checks the returned code, 0
 * for a pass and 1 for a failed line. Walker turns input into things a test can read, a position
 * and a press count, while error text is picked out of the driver's output stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/Camera.h"
#include "engine/run/EngineCommands.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"

using namespace engine;

namespace {

// Walks right at 4 units a second while Right is held; counts pointer presses.
class Walker : public Behaviour {
 public:
  int presses = 0;
  void Update() override {
    if (Input::GetKey("Right")) transform()->Translate({4.f * Time(), 0, 0});
  }
  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(PointerEventData&) override { ++presses; }

 private:
  // A fixed step ties movement to the number of updates: 30 of them make 4 units, about 0.13 each.
  static float Time() { return 1.f / 30.f; }
};

class DriverInputTest : public ::testing::Test {
 protected:
  DriverInputTest() : driver(engine, out, "walk.script") {
    PlatformSettings settings;
    settings.headless = true;
    EngineSetup::PrepareProcess(TRICKPATH_ASSETS);
    EngineSetup::AddStandardSubsystems(engine, settings);
    EngineCommands::Register(driver);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    walker = GameObject::Create("Walker")->AddComponent<Walker>();
  }
  // Returns the last output line holding an "error" key, or an empty string when there is none.
  std::string LastError() {
    std::istringstream in(out.str());
    std::string line, error;
    while (std::getline(in, line)) {
      if (line.find("\"error\"") != std::string::npos) error = line;
    }
    return error;
  }
  // The driver is constructed from engine and out, so both are declared before it.
  Engine engine;
  std::ostringstream out;
  ScriptDriver driver;
  Walker* walker = nullptr;
};

TEST_F(DriverInputTest, HoldingAKeyMovesTheObject) {
  // The tolerance of 0.2 absorbs one update more or less, but not two.
  EXPECT_EQ(driver.RunText("hold Right 1\nexpect position Walker 4 0 0.2\n"), 0) << LastError();
  // The walker keeps its place between runs, so expecting the origin now must fail.
  EXPECT_EQ(driver.RunText("expect position Walker 0 0\n"), 1);
}

TEST_F(DriverInputTest, UnknownKeysAndTargetsEndTheRun) {
  EXPECT_EQ(driver.RunText("hold Rigth 1\n"), 1);
  EXPECT_NE(LastError().find("unknown key name 'Rigth'"), std::string::npos) << LastError();
}

TEST_F(DriverInputTest, TapReachesAWorldCollider) {
  // Only this test gives the walker a collider for the tap to hit.
  walker->gameObject()->AddComponent<BoxCollider2D>();
  EXPECT_EQ(driver.RunText("tap Walker\n"), 0) << LastError();
  EXPECT_EQ(walker->presses, 1);
}

}  // namespace
