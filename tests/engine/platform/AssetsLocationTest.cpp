/*
 * Tests the search for the game's assets folder, using a fake installation tree inside a scratch
 * folder. The fixture supplies an environment lookup backed by a map and passes usr/bin under the
 * scratch root as the program's folder, so neither the real environment nor a real installation
 * decides the result. Tests add folders or variables, call Find again and compare the path or the
 * error text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/AssetsLocation.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct AssetsLocationTest : ::testing::Test {
  AssetsLocationTest() { fs::create_directories(root / "usr" / "bin"); }

  void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder);
    // The marker file is what makes a folder count as assets. The temporary stream closes at the
    // end of the statement, so the file is complete before a search runs.
    std::ofstream(folder / AssetsLocation::kMarkerFile) << "{}";
  }
  EnvLookup Env() {
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }
  std::optional<fs::path> Find() {
    return AssetsLocation::Find(Env(), root / "usr" / "bin", error);
  }

  testsupport::ScratchDir scratch{"tp-assets"};
  // Copied from scratch, so it must stay declared after it: members are initialised in declaration
  // order.
  fs::path root = scratch.path();
  std::map<std::string, std::string> env;
  std::string error;
};

TEST_F(AssetsLocationTest, AnInstalledGameFindsTheSharedAssetsBeforeAFolderBesideIt) {
  MakeAssets(root / "usr" / "bin" / "assets");
  EXPECT_EQ(Find(), root / "usr" / "bin" / "assets");
  MakeAssets(root / "usr" / "share" / "trickpath" / "assets");
  EXPECT_EQ(Find(), root / "usr" / "share" / "trickpath" / "assets");
}

TEST_F(AssetsLocationTest, TheVariableWinsAndIsNeverReplacedWhenItsFolderIsWrong) {
  MakeAssets(root / "usr" / "share" / "trickpath" / "assets");
  MakeAssets(root / "mine");
  env[AssetsLocation::kVariable] = (root / "mine").string();
  EXPECT_EQ(Find(), root / "mine");
  // The shared assets made above are still there, so an empty result shows that a wrong variable
  // does not fall back to them.
  env[AssetsLocation::kVariable] = (root / "usr").string();  // no BuildSettings.json there
  EXPECT_EQ(Find(), std::nullopt);
  EXPECT_NE(error.find("has no BuildSettings.json"), std::string::npos) << error;
}

TEST_F(AssetsLocationTest, NoAssetsAnywhereNamesThePlacesLookedAt) {
  fs::create_directories(root / "usr" / "share" / "trickpath" / "assets");  // empty: not assets
  EXPECT_EQ(Find(), std::nullopt);
  EXPECT_NE(error.find((root / "usr" / "share" / "trickpath" / "assets").string()),
            std::string::npos)
      << error;
  EXPECT_NE(error.find(AssetsLocation::kVariable), std::string::npos) << error;
}

}  // namespace
