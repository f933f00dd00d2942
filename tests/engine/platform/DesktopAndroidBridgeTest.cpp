#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/DesktopAndroidBridge.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DesktopAndroidBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.dataDir = scratch / "data";
    settings.channel = "huawei";
    settings.installedPackages = {"com.tencent.mm"};
  }
  testsupport::ScratchDir scratch{"tp-bridge"};
  PlatformSettings settings;
};

TEST_F(DesktopAndroidBridgeTest, ExternalStorageLivesUnderTheDataFolder) {
  DesktopAndroidBridge bridge(settings);
  fs::path external = bridge.externalStoragePath();
  EXPECT_EQ(external, settings.dataDir / "external");
  EXPECT_TRUE(fs::is_directory(external));
}

TEST_F(DesktopAndroidBridgeTest, ToastsAreRecordedAndTold) {
  DesktopAndroidBridge bridge(settings);
  // Toasts are shown through the base interface while the listeners belong to the desktop class,
  // so this also checks that the call is dispatched to the desktop version.
  AndroidBridge& asInterface = bridge;
  std::vector<std::string> shown;
  int id = bridge.AddToastListener([&](const std::string& text) { shown.push_back(text); });
  asInterface.ShowToast("Saved");
  bridge.RemoveToastListener(id);
  asInterface.ShowToast("Again");
  EXPECT_EQ(shown, std::vector<std::string>{"Saved"});
  // Removing the listener ends the notifications but not the record, which keeps both toasts in
  // order.
  EXPECT_EQ(bridge.toasts(), (std::vector<std::string>{"Saved", "Again"}));
}

TEST_F(DesktopAndroidBridgeTest, DesktopAnswers) {
  DesktopAndroidBridge bridge(settings);
  EXPECT_EQ(bridge.channel(), "huawei");
  EXPECT_FALSE(bridge.OpenInStoreApp("com.example.trickpath"));
  EXPECT_TRUE(bridge.IsPackageInstalled("com.tencent.mm"));
  // A prefix of an installed package name must not match.
  EXPECT_FALSE(bridge.IsPackageInstalled("com.tencent"));
  std::vector<std::pair<std::string, bool>> answers;
  bridge.RequestPermission(
      "android.permission.WRITE_EXTERNAL_STORAGE",
      [&](const std::string& name, bool granted) { answers.emplace_back(name, granted); });
  // The answer has arrived by the time RequestPermission returns. The size is asserted first
  // because the next line reads element 0.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].second);
  EXPECT_TRUE(bridge.HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  std::vector<std::string> shared;
  bridge.AddShareListener([&](const std::string& text, const std::string& title) {
    shared.push_back(title + ":" + text);
  });
  bridge.Share("I beat level 5", "Trick Path");
  EXPECT_EQ(shared, std::vector<std::string>{"Trick Path:I beat level 5"});
}

}  // namespace
