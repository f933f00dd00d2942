// levelcheck: loads every level template under assets/Level/ (and every piece under
// assets/Pieces/) with the game's real types and layer names, checks the level rules
// (tools/levelcheck/LevelCheck.h) and prints every problem with file and object path.
//
//   levelcheck [--assets DIR] [--walk GAME] [LEVEL_DIR ...]
//
// LEVEL_DIR: more folders of level files (*.json) to check the same way. --walk GAME:
// also walk the unit through every level under assets/Level/ with the game binary
// GAME headless (tools/levelcheck/LevelWalk.h). Exit status 0 when everything passes,
// 1 on any error, 2 on bad arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/EngineSetup.h"
#include "game/GameTypes.h"
#include "game/flow/ProjectSettings.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelWalk.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> JsonFilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// "Level/L_Guide" for assets/Level/L_Guide.json.
std::string ResourcePathOf(const std::string& folder, const fs::path& file) {
  return folder + "/" + file.stem().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets = TRICKPATH_ASSETS;
  if (const char* env = std::getenv("TRICKPATH_ASSETS"); env && *env) assets = env;
  std::vector<fs::path> extraDirs;
  fs::path walkGame;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (arg == "--walk" && i + 1 < argc) {
      walkGame = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: levelcheck [--assets DIR] [--walk GAME] [LEVEL_DIR ...]\n");
      return 2;
    } else {
      extraDirs.emplace_back(arg);
    }
  }

  engine::EngineSetup::PrepareProcess(assets);
  RegisterCoreTypes();
  RegisterGameTypes();
  engine::Log::SetEnabled(true);  // nested templates report their own errors through the log

  LevelCheck check;
  {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::Engine engine;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    auto project = ProjectSettings::Load();
    if (!project) {
      std::fprintf(stderr, "levelcheck: %s/ProjectSettings.json is missing or malformed\n",
                   assets.c_str());
      return 1;
    }
    project->Apply();

    for (const fs::path& f : JsonFilesIn(fs::path(assets) / "Pieces"))
      check.CheckPieceResource(ResourcePathOf("Pieces", f));
    for (const fs::path& f : JsonFilesIn(fs::path(assets) / "Level"))
      check.CheckLevelResource(ResourcePathOf("Level", f));
    for (const fs::path& dir : extraDirs) {
      if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "levelcheck: %s is not a folder\n", dir.string().c_str());
        return 2;
      }
      for (const fs::path& f : JsonFilesIn(dir)) check.CheckLevelFile(f);
    }
  }

  for (const std::string& e : check.errors()) std::printf("%s\n", e.c_str());
  std::printf("levelcheck: %d templates checked, %zu errors\n", check.checkedCount(),
              check.errors().size());
  if (walkGame.empty()) return check.errors().empty() ? 0 : 1;

  LevelWalk walk(walkGame);
  for (const fs::path& f : JsonFilesIn(fs::path(assets) / "Level")) walk.Walk(f.stem().string());
  for (const std::string& e : walk.errors()) std::printf("%s\n", e.c_str());
  std::printf("levelcheck: %d levels walked, %zu errors\n", walk.walkedCount(),
              walk.errors().size());
  return check.errors().empty() && walk.errors().empty() ? 0 : 1;
}
