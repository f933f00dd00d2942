// Toasts, screenshots, camera capture, grey UI, layers and items from templates: the
// parts of the utilities that need a running engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CoreTestSupport.h"
#include "core/LocalClock.h"
#include "core/ScreenShot.h"
#include "core/Toast.h"
#include "core/ToastOverlay.h"
#include "core/UIGreyLook.h"
#include "core/Util.h"
#include "engine/input/InputSystem.h"
#include "engine/kernel/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/EngineSetup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Fixture for tests that step a live headless engine. Tests add objects and components, then call
// Frames to advance time in steps of a thirtieth of a second. Files go under a scratch folder, so
// captures never land in the working directory.
class CoreToolboxTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so Configure comes after the reset in
  // CleanState's constructor and is not undone by it. The same settings go to the application and
  // to the subsystems, so both agree on the data folder.
  CoreToolboxTest() {
    settings.headless = true;
    settings.dataDir = dataDir;
    engine::Application::Configure(settings);
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
  }
  // The clock source is static and would outlive the test that replaced it, so it is reset after
  // each test.
  ~CoreToolboxTest() override { LocalClock::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }

  // Declaration order matters here: dataDir is initialised from scratch, and destruction runs
  // backwards, so the engine goes first, while its folder and the clean state still exist.
  coretest::CleanState clean;
  testsupport::ScratchDir scratch{"tp-core-toolbox"};
  fs::path dataDir = scratch.path();
  engine::PlatformSettings settings;
  engine::Engine engine;
};

// A PNG signature is eight bytes with the letters "PNG" at positions 1 to 3, hence the skipped
// first byte. A missing or shorter file fails the gcount check and gives false.
bool IsPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  return in.gcount() == 8 && std::string(sig + 1, 3) == "PNG";
}

TEST_F(CoreToolboxTest, ToastReachesTheBridgeAndShowsInTheGameForTwoSeconds) {
  engine::DesktopAndroidBridge bridge(settings);
  engine::AndroidBridge::SetInstance(&bridge);
  Toast::ShowToast("Saved", true);
  EXPECT_EQ(bridge.toasts(), std::vector<std::string>{"Saved"});
  auto* overlay = engine::SceneManager::Current().FindObjectOfType<ToastOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->message, "Saved");
  Frames(1);
  EXPECT_TRUE(overlay->visible());
  // The duration is turned into frames at 30 per second, so 2 seconds would be 60 frames. The
  // extra frame carries the overlay past its end despite rounding in the summed steps.
  Frames(static_cast<int>(ToastOverlay::kShortSeconds * 30) + 1);
  EXPECT_FALSE(overlay->visible());
  // The bridge is a local object, so it is taken out of the static slot before it is destroyed.
  // The overlay from the first toast still exists and shows whether the second call changed it.
  engine::AndroidBridge::SetInstance(nullptr);
  coretest::LogCapture log;
  Toast::ShowToast("nobody listens");
  EXPECT_EQ(overlay->message, "Saved") << "without a bridge nothing is shown";
}

TEST_F(CoreToolboxTest, ScreenshotNameDescribesChannelScreenAndTime) {
  DateTime t;
  t.hour = 9;
  t.minute = 5;
  t.second = 7;
  // The prefix joins the channel with no separator, and the time parts are not zero-padded:
  // 09:05:07 becomes 9_5_7. The extension is not part of the returned name.
  EXPECT_EQ(ScreenShot::DescriptiveName("P", "TapTap", 1080, 1920, t) + ".png",
            "PTapTap_1080X1920_9_5_7.png");
  t.hour = 23;
  t.minute = 59;
  t.second = 0;
  EXPECT_EQ(ScreenShot::DescriptiveName("", "None", 1920, 1080, t), "None_1920X1080_23_59_0");
}

TEST_F(CoreToolboxTest, CaptureKeyWritesAPngIntoTheScreenshotsFolder) {
  DateTime t;
  t.hour = 14;
  t.minute = 3;
  t.second = 9;
  // A fixed clock makes the file name predictable, since the name contains the time of the
  // capture.
  LocalClock::SetSource([t] { return t; });
  GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto* shot = GameObject::Create("Shot")->AddComponent<ScreenShot>();
  shot->prefix = "TP";
  shot->channelType = "TapTap";
  Frames(2);
  // The key is down for one frame and up in the next, and the counter must then read 1: one press
  // gives one capture.
  engine::InputSystem::Find()->InjectKey("S", true);
  Frames(1);
  engine::InputSystem::Find()->InjectKey("S", false);
  Frames(1);
  EXPECT_EQ(shot->i, 1);
  const std::string name = ScreenShot::DescriptiveName("TP", "TapTap", engine::Screen::width(),
                                                       engine::Screen::height(), t) +
                           ".png";
  EXPECT_EQ(shot->lastPath(), dataDir / "screenshots" / name);
  EXPECT_TRUE(IsPng(shot->lastPath()));
  // A direct call takes the name without its extension and has written the file by the time it
  // returns, with no frame in between. It raises the same counter as the key.
  shot->ScreenShotEvent("named");
  EXPECT_EQ(shot->i, 2);
  EXPECT_TRUE(IsPng(dataDir / "screenshots" / "named.png"));
}

TEST_F(CoreToolboxTest, CameraViewIsHalfTheScreenOpaqueAndSavesAsPng) {
  EXPECT_FALSE(Util::GetCamViewTex(nullptr).has_value());
  auto* cam = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  // The half-transparent background is deliberate: the captured pixel must still have alpha 1, so
  // the texture cannot simply carry over the camera's alpha.
  cam->backgroundColor = engine::Color(0.f, 0.f, 1.f, 0.5f);
  Frames(1);
  auto tex = Util::GetCamViewTex(cam);
  ASSERT_TRUE(tex.has_value());
  EXPECT_EQ(tex->width, cam->pixelWidth() / 2);
  EXPECT_EQ(tex->height, cam->pixelHeight() / 2);
  EXPECT_FLOAT_EQ(tex->AtScreen(3, 3).a, 1.f);
  EXPECT_GT(tex->AtScreen(3, 3).b, 0.9f);
  const fs::path png = dataDir / "view.png";
  fs::create_directories(dataDir);
  // The path already holds plain text, so finding a PNG signature afterwards proves that saving
  // replaces an existing file.
  std::ofstream(png) << "old contents";
  Util::SaveTexToPng(&*tex, png.string());
  EXPECT_TRUE(IsPng(png));
  // A null texture and an empty path are both accepted: the calls only have to return.
  Util::SaveTexToPng(nullptr, png.string());
  Util::SaveTexToPng(&*tex, "");
}

TEST_F(CoreToolboxTest, GreyLookTintsUiElementsAndRestoresTheirColour) {
  GameObject* panel = GameObject::Create("Panel", nullptr, true);
  auto* image = panel->AddComponent<engine::Image>();
  image->color = engine::Color(1.f, 0.f, 0.f, 0.5f);
  GameObject* label = GameObject::Create("Label", panel->transform(), true);
  auto* text = label->AddComponent<engine::Text>();
  text->color = engine::Color(0.f, 1.f, 0.f, 1.f);
  // The label is inactive to show that greying with children also reaches hidden objects, unlike
  // the layer change tested below.
  label->SetActive(false);

  Util::SetGrey(panel, true);
  EXPECT_EQ(image->color, UIGreyLook::GreyOf(engine::Color(1.f, 0.f, 0.f, 0.5f)));
  EXPECT_EQ(text->color, engine::Color(0.f, 1.f, 0.f, 1.f)) << "SetGrey leaves the children";
  // Had this call stored the current colour as the original, the later restore would bring back
  // grey instead of the half-transparent red.
  Util::SetGrey(panel, true);  // twice keeps the first original
  Util::SetGreyWithChildren(panel, true);
  EXPECT_EQ(text->color, UIGreyLook::GreyOf(engine::Color(0.f, 1.f, 0.f, 1.f)))
      << "inactive ones included";
  Util::SetGreyWithChildren(panel, false);
  EXPECT_EQ(image->color, engine::Color(1.f, 0.f, 0.f, 0.5f));
  EXPECT_EQ(text->color, engine::Color(0.f, 1.f, 0.f, 1.f));
  Util::SetGrey(nullptr, true);
}

TEST_F(CoreToolboxTest, LayerChangeReachesActiveChildrenOnly) {
  // ChangeObjectLayer looks layers up by name, so number 9 needs its name before the first call.
  engine::Physics2D::SetLayerName(9, "Pickup");
  GameObject* root = GameObject::Create("Root");
  GameObject* active = GameObject::Create("Active", root->transform());
  GameObject* inactive = GameObject::Create("Inactive", root->transform());
  inactive->SetActive(false);
  Util::ChangeObjectLayer(root, "Pickup", false);
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(active->layer(), 0);
  Util::ChangeObjectLayer(root, "Pickup", true);
  EXPECT_EQ(active->layer(), 9);
  EXPECT_EQ(inactive->layer(), 0);
  coretest::LogCapture log;
  // An unknown name leaves the layer at 9 and logs an error naming both the object and the layer.
  Util::ChangeObjectLayer(root, "NoSuchLayer", true);
  EXPECT_EQ(root->layer(), 9);
  EXPECT_GT(log.Errors({"Root", "NoSuchLayer"}), 0);
}

TEST_F(CoreToolboxTest, CreateItemCopiesUnderTheParentAtTheOriginActive) {
  GameObject* tpl = GameObject::Create("Tip");
  // Position, scale and active state all differ from what the copy should have, so a plain clone
  // would fail the checks. The parent's offset of 10 shows that the origin is meant in local
  // space.
  tpl->transform()->SetLocalPosition({3.f, 4.f, 0.f});
  tpl->transform()->SetLocalScale({2.f, 2.f, 2.f});
  tpl->AddComponent<engine::SpriteRenderer>();
  tpl->SetActive(false);
  GameObject* parent = GameObject::Create("List");
  parent->transform()->SetPosition({10.f, 0.f, 0.f});
  auto* sprite = Util::CreateItem<engine::SpriteRenderer>(tpl, parent->transform());
  ASSERT_NE(sprite, nullptr);
  GameObject* copy = sprite->gameObject();
  EXPECT_NE(copy, tpl);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(0.f));
  EXPECT_EQ(copy->transform()->localScale(), glm::vec3(1.f));
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(Util::CreateItem<engine::Camera>(tpl, nullptr), nullptr)
      << "no such component on the copy";
}

}  // namespace
