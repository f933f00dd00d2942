// Frame benchmarks of the real game, headless at 1280x720 with software rendering,
// every frame drawn. The floor is a minimal loop of raw SDL + Box2D, nothing of ours,
// that draws as much as a level does: as many opaque full-screen layers as the
// level's draws cover whole screens, the rest of the covered area as blended sprites,
// and steps as many bodies. Ratios are against level 9's floor (21 draws, two
// full-screen layers, 7 bodies), measured in the same process; a ratio of 1.0 means
// the engine costs nothing on top of SDL.
// - Level/N: one whole frame (input, physics, update, render) of catalogue level N
//   in play, with its own floor ("floor_ms") and the ratio to it;
// - FirstFrames/N: level N's first 300 frames from its load, as a player sees them:
//   rasterising and baking at the start, a result screen where the level ends itself;
// - LevelLoad/N: parse + instantiate level N + its first frame;
// - ResultScreen, Interstitial: a frame with the result screen (its full-screen dim)
//   shown, and with the desktop network's interstitial over it;
// - ColdStart and PeakMemory: the trickpath executable itself, from process start to
//   its first drawn frame at 1920x1080, and its peak resident memory in a level.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "core/CoreTypes.h"
#include "core/LevelCatalogue.h"
#include "engine/data/SceneLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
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
#include "sdk/sim/SimAdOverlay.h"
#include "studio/StudioTypes.h"

namespace {

constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;
constexpr int kWidth = 1280, kHeight = 720;

// The game scene booted once per process.
BenchGame& TheGame() {
  static BenchGame game("frame_bench", std::to_string(kWidth) + "x" + std::to_string(kHeight));
  return game;
}

// The floor: raw SDL software rendering and a Box2D world, nothing of ours. `draws`
// quads cover `coveredPixels`: every whole screen of it is an opaque full-screen copy
// (a backdrop layer), the rest is shared by the other draws as blended sprites.
class MinimalLoop {
 public:
  MinimalLoop(int draws, double coveredPixels, int bodies) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    const double screen = static_cast<double>(kWidth) * kHeight;
    draws = std::max(1, draws);
    layers_ = std::clamp(static_cast<int>(coveredPixels / screen), 0, draws - 1);
    sprites_ = draws - layers_;
    const double rest = std::max(0.0, coveredPixels - layers_ * screen);
    side_ = std::clamp(static_cast<int>(std::lround(std::sqrt(rest / sprites_))), 1, kHeight);
    layer_ = MakeTexture(kWidth, kHeight, false);
    sprite_ = MakeTexture(side_, side_, true);
    b2BodyDef groundDef;
    b2Body* ground = world_.CreateBody(&groundDef);
    b2PolygonShape groundBox;
    groundBox.SetAsBox(20.f, 1.f);
    ground->CreateFixture(&groundBox, 0.f);
    for (int i = 1; i < bodies; ++i) {
      b2BodyDef def;
      def.type = i == 1 ? b2_dynamicBody : b2_staticBody;
      def.position.Set(-8.f + static_cast<float>(i), 1.6f);
      b2Body* body = world_.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.6f);
      body->CreateFixture(&box, 1.f);
    }
  }
  ~MinimalLoop() {
    SDL_DestroyTexture(sprite_);
    SDL_DestroyTexture(layer_);
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  void Frame() {
    accumulator_ += kFrame;
    while (accumulator_ >= 0.02f) {
      world_.Step(0.02f, 8, 3);
      accumulator_ -= 0.02f;
    }
    SDL_SetRenderDrawColor(sdl_, 140, 200, 255, 255);
    SDL_RenderClear(sdl_);
    for (int i = 0; i < layers_; ++i) SDL_RenderCopy(sdl_, layer_, nullptr, nullptr);
    for (int i = 0; i < sprites_; ++i) {
      SDL_Rect dst{(i * 97) % std::max(1, kWidth - side_), (i * 53) % std::max(1, kHeight - side_),
                   side_, side_};
      SDL_RenderCopy(sdl_, sprite_, nullptr, &dst);
    }
    SDL_RenderFlush(sdl_);
  }

 private:
  // A gradient (opaque) or a disc with a soft edge on a transparent square (blended).
  SDL_Texture* MakeTexture(int w, int h, bool disc) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(pixels->pixels);
    const float r = static_cast<float>(std::min(w, h)) * 0.5f;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
        const Uint8 a = !disc ? 255 : d < r - 1.f ? 255 : (d < r ? 128 : 0);
        p[y * (pixels->pitch / 4) + x] =
            SDL_MapRGBA(pixels->format, 200, static_cast<Uint8>(150 + y % 64), 90, a);
      }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, pixels);
    SDL_SetTextureBlendMode(texture, disc ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_FreeSurface(pixels);
    return texture;
  }

  int layers_ = 0;
  int sprites_ = 1;
  int side_ = 1;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* layer_ = nullptr;
  SDL_Texture* sprite_ = nullptr;
  b2World world_{b2Vec2(0.f, -9.81f)};
  float accumulator_ = 0.f;
};

double MillisecondsPerFrame(const std::function<void()>& frame, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

// Level 9's floor, measured once per process: the reference every ratio is taken against.
double ReferenceFloorMs() {
  static const double ms = [] {
    BenchGame& game = TheGame();
    if (!game.Load(9)) return 0.0;
    game.Frames(5);
    const engine::Renderer::FrameStats stats = game.renderer().lastFrameStats();
    MinimalLoop floor(stats.draws, stats.coveredPixels, game.Bodies());
    floor.Frame();
    return MillisecondsPerFrame([&] { floor.Frame(); }, 200);
  }();
  return ms;
}

void ReportAgainstReference(benchmark::State& state, double gameMs) {
  const double reference = ReferenceFloorMs();
  state.counters["game_ms"] = gameMs;
  state.counters["level9_floor_ms"] = reference;
  state.counters["ratio9"] = reference > 0 ? gameMs / reference : 0.0;
}

void BM_Level(benchmark::State& state) {
  BenchGame& game = TheGame();
  const int id = static_cast<int>(state.range(0));
  if (!game.Load(id)) return state.SkipWithError("no level template");
  game.Frames(5);
  // A level that ends (a runner wins, a boulder hits) starts again: this measures play.
  auto playFrame = [&] {
    if (game.ctrl()->gameState != EGameState::Game) game.Load(id);
    game.Frames(1);
  };
  for (auto _ : state) playFrame();
  game.Load(id);
  game.Frames(5);
  const engine::Renderer::FrameStats stats = game.renderer().lastFrameStats();
  const int bodies = game.Bodies();
  const double gameMs = MillisecondsPerFrame(playFrame, 60);
  MinimalLoop floor(stats.draws, stats.coveredPixels, bodies);
  floor.Frame();
  const double floorMs = MillisecondsPerFrame([&] { floor.Frame(); }, 60);
  state.SetLabel(std::string(kLevelTemplateNames[static_cast<std::size_t>(id - 1)]));
  ReportAgainstReference(state, gameMs);
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio"] = floorMs > 0 ? gameMs / floorMs : 0.0;
  state.counters["draws"] = stats.draws;
  state.counters["screens"] = stats.coveredPixels / (kWidth * kHeight);
  state.counters["bodies"] = bodies;
  state.counters["scaled"] = stats.scaledCopies;
  state.counters["rotated"] = stats.rotatedCopies;
  state.counters["triangles"] = stats.triangleDraws;
}

void BM_FirstFrames(benchmark::State& state) {
  BenchGame& game = TheGame();
  const int id = static_cast<int>(state.range(0));
  ReferenceFloorMs();
  double ms = 0;
  for (auto _ : state) {
    if (!game.Load(id)) return state.SkipWithError("no level template");
    ms = MillisecondsPerFrame([&] { game.Frames(1); }, 300);
  }
  state.SetLabel(std::string(kLevelTemplateNames[static_cast<std::size_t>(id - 1)]));
  ReportAgainstReference(state, ms);
}

void BM_LevelLoad(benchmark::State& state) {
  BenchGame& game = TheGame();
  const int id = static_cast<int>(state.range(0));
  if (!game.Load(id)) return state.SkipWithError("no level template");
  game.Frames(1);
  for (auto _ : state) {
    game.Load(id);
    game.Frames(1);
  }
  state.SetLabel(std::string(kLevelTemplateNames[static_cast<std::size_t>(id - 1)]));
}

void BM_ResultScreen(benchmark::State& state) {
  BenchGame& game = TheGame();
  game.Load(1);
  game.Frames(2);
  game.ctrl()->GameOver(false, false);
  game.Frames(30);  // the screen's entrance tweens settle
  for (auto _ : state) game.Frames(1);
  ReportAgainstReference(state, MillisecondsPerFrame([&] { game.Frames(1); }, 60));
}

void BM_Interstitial(benchmark::State& state) {
  BenchGame& game = TheGame();
  game.Load(4);
  game.Frames(2);
  game.ctrl()->GameOver(false, false);
  game.Frames(30);
  SimAdSettings settings;
  settings.interCloseSeconds = 1e6f;  // stays up for the whole run
  SimAdOverlay* ad = SimAdOverlay::Create(SimAdFormat::Interstitial, "bench", settings);
  game.Frames(2);
  for (auto _ : state) game.Frames(1);
  ReportAgainstReference(state, MillisecondsPerFrame([&] { game.Frames(1); }, 60));
  ad->Dismiss();
  game.Frames(1);
}

std::string WriteScript(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path) << text;
  return path.string();
}

void BM_ColdStart(benchmark::State& state) {
  const std::string script = WriteScript("tp_bench_first_frame.script", "frames 1\n");
  const std::string data = (std::filesystem::temp_directory_path() / "tp_bench_cold").string();
  long peak = 0;
  for (auto _ : state) {
    double seconds = RunGame({TRICKPATH_EXE, "--headless", "--render-all", "--size", "1920x1080",
                              "--script", script, "--data-dir", data},
                             peak);
    if (seconds < 0) return state.SkipWithError("trickpath failed");
    state.SetIterationTime(seconds);
  }
}

void BM_PeakMemory(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const std::string script =
      WriteScript("tp_bench_level.script", "level " + std::to_string(id) + "\nframes 60\n");
  const std::string data = (std::filesystem::temp_directory_path() / "tp_bench_rss").string();
  long peak = 0;
  for (auto _ : state) {
    double seconds = RunGame({TRICKPATH_EXE, "--headless", "--render-all", "--size", "1920x1080",
                              "--script", script, "--data-dir", data},
                             peak);
    if (seconds < 0) return state.SkipWithError("no such level, or trickpath failed");
    state.SetIterationTime(seconds);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void EveryLevel(benchmark::internal::Benchmark* b) {
  for (int id = 1; id <= static_cast<int>(kLevelTemplateNames.size()); ++id) {
    if (std::filesystem::exists(
            std::filesystem::path(BenchAssetsRoot()) / "Level" /
            (std::string(kLevelTemplateNames[static_cast<std::size_t>(id - 1)]) + ".json"))) {
      b->Arg(id);
    }
  }
}

}  // namespace

// The executable's runs first, while this process is small: a child's peak memory
// counts what it inherited from the fork until its exec.
BENCHMARK(BM_ColdStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(9)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level)->Apply(EveryLevel)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_LevelLoad)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrames)->Apply(EveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResultScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interstitial)->Unit(benchmark::kMillisecond);
