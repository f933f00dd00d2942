// Level loads at 1920x1080, headless with software rendering, every frame drawn:
// - LoadFirstFrame/N: catalogue level N loaded from the start screen as the level
//   select loads it, plus its first drawn frame, on its first visit: each iteration
//   is a new process of this benchmark (`load_bench --first-visit N`) that boots the
//   game to its start screen, then times the load and the frame;
// - LevelPeakMemory/N: the trickpath executable playing level N through its solution
//   (tests/levels/<name>.script without its screenshots: a turn, a result screen and
//   all), or for 60 frames where it has none, and its peak resident memory.
// Each level's figure is printed as a counter; nothing fails on a figure.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "core/CoreTypes.h"
#include "core/LevelCatalogue.h"
#include "engine/data/SceneLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/run/EngineSetup.h"
#include "game/GameTypes.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/ProjectSettings.h"
#include "studio/StudioTypes.h"

namespace {

constexpr const char* kSize = "1920x1080";

std::string TemplateName(int id) {
  return std::string(kLevelTemplateNames[static_cast<std::size_t>(id - 1)]);
}

// The game scene booted once per process.
BenchGame& TheGame() {
  static BenchGame game("load_bench", kSize);
  return game;
}

// Apart, so that a profiler can count it alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*LoadAndDrawFirstFrame*').
[[gnu::noinline]] bool LoadAndDrawFirstFrame(BenchGame& game, int id) {
  if (!game.Load(id)) return false;
  game.Frames(1);
  return true;
}

// The child's side: prints the milliseconds and the texture cache's MiB; fails
// when the level does not load.
int FirstVisit(int id) {
  BenchGame& game = TheGame();
  const auto start = std::chrono::steady_clock::now();
  if (!LoadAndDrawFirstFrame(game, id)) return 1;
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("%.3f %.3f\n", spent.count(),
              static_cast<double>(game.renderer().textures().bytes()) / (1 << 20));
  return 0;
}

void BM_LoadFirstFrame(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --first-visit " + std::to_string(id) + " 2>/dev/null";
  double textureMiB = 0;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    double ms = -1;
    const bool read = child && std::fscanf(child, "%lf %lf", &ms, &textureMiB) == 2;
    const int status = child ? ::pclose(child) : -1;
    if (!read || status != 0) return state.SkipWithError("the level did not load");
    state.SetIterationTime(ms / 1000.0);
  }
  state.SetLabel(TemplateName(id));
  state.counters["texture_MiB"] = textureMiB;
}

// The level's solution without its screenshot lines (they need a folder and are not
// play), or 60 frames of it; true when it is the solution.
bool WritePeakScript(int id, const std::filesystem::path& script) {
  std::ifstream solution(std::filesystem::path(TRICKPATH_LEVEL_SCRIPTS) /
                         (TemplateName(id) + ".script"));
  std::ofstream out(script);
  if (!solution) {
    out << "level " << id << "\nframes 60\n";
    return false;
  }
  for (std::string line; std::getline(solution, line);) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line.compare(first, 10, "screenshot") != 0)
      out << line << '\n';
  }
  return true;
}

void BM_LevelPeakMemory(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const auto script =
      std::filesystem::temp_directory_path() / ("tp_load_bench_" + std::to_string(id) + ".script");
  const bool solution = WritePeakScript(id, script);
  const std::string data = (std::filesystem::temp_directory_path() / "tp_load_bench_rss").string();
  long peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);  // each run as a first start, as the level scripts run
    const double seconds = RunGame({TRICKPATH_EXE, "--headless", "--render-all", "--size", kSize,
                                    "--script", script.string(), "--data-dir", data},
                                   peak);
    if (seconds < 0) return state.SkipWithError("no such level, or trickpath failed");
    state.SetIterationTime(seconds);
  }
  state.SetLabel(TemplateName(id) + (solution ? " (solution)" : " (60 frames)"));
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void EveryLevel(benchmark::internal::Benchmark* b) {
  for (int id = 1; id <= static_cast<int>(kLevelTemplateNames.size()); ++id) {
    if (std::filesystem::exists(std::filesystem::path(BenchAssetsRoot()) / "Level" /
                                (TemplateName(id) + ".json"))) {
      b->Arg(id);
    }
  }
}

}  // namespace

// The executable's runs first, while this process is small: a child's peak memory
// counts what it inherited from the fork until its exec.
BENCHMARK(BM_LevelPeakMemory)
    ->Apply(EveryLevel)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFirstFrame)
    ->Apply(EveryLevel)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--first-visit") return FirstVisit(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
