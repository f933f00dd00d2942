// The page's run loop: frame pacing from display-rate callbacks, the scripted run's
// per-callback frame budget, and a scripted run through the runner as the page does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/run/FrameBudget.h"
#include "engine/run/FramePacer.h"
#include "engine/run/WebRunner.h"

using namespace engine;

namespace {

// The length of one game frame in seconds, at 30 frames a second.
constexpr double kFrame = 1.0 / 30.0;

// Frames stepped over `seconds` of callbacks every `interval` (+/- `jitter`, alternating).
int FramesOver(double seconds, double interval, double jitter) {
  // The pacer keeps the time that has not yet become a frame, so each measurement needs a new one.
  FramePacer pacer;
  int frames = 0;
  int calls = static_cast<int>(seconds / interval);
  for (int i = 0; i < calls; ++i) {
    // The sign alternates, so two neighbouring callbacks still add up to two intervals and the
    // average rate stays that of the display.
    const double elapsed = interval + (i % 2 ? jitter : -jitter);
    if (pacer.Advance(elapsed, kFrame)) ++frames;
  }
  return frames;
}

TEST(FramePacerTest, StepsAtTheGameRateWhateverTheDisplayRate) {
  struct Case {
    const char* name;
    double interval;
    double jitter;
  } cases[] = {
      {"60 Hz", 1.0 / 60, 0.0},      {"60 Hz with jitter", 1.0 / 60, 0.0015},
      {"120 Hz", 1.0 / 120, 0.0005}, {"144 Hz", 1.0 / 144, 0.0},
      {"30 Hz", 1.0 / 30, 0.001},
  };
  for (const Case& c : cases) {
    const int frames = FramesOver(10.0, c.interval, c.jitter);
    // Ten seconds at 30 frames a second make 300 frames. The range allows for a few lost to
    // callbacks that fall just short of a frame, but hardly any extra.
    EXPECT_GE(frames, 290) << c.name;
    EXPECT_LE(frames, 301) << c.name;
  }
  // A slow display steps every callback, not faster than it is called.
  EXPECT_EQ(FramesOver(10.0, 0.05, 0.0), 200);
}

TEST(FramePacerTest, AtMostOneFramePerCallbackAndTheStepIsTheTimeSinceTheLastFrame) {
  FramePacer pacer;
  // One sixtieth of a second is half a frame, so nothing steps. The second callback completes the
  // frame, and the step it returns covers both.
  EXPECT_FALSE(pacer.Advance(1.0 / 60, kFrame));
  auto step = pacer.Advance(1.0 / 60, kFrame);
  ASSERT_TRUE(step);
  EXPECT_NEAR(*step, kFrame, 1e-9);
  // Back from a hidden tab: one frame with the whole gap, then the normal cadence.
  step = pacer.Advance(5.0, kFrame);
  ASSERT_TRUE(step);
  EXPECT_NEAR(*step, 5.0, 1e-9);
  // Sixty callbacks make one second, so about 30 frames are due. Had the 5 second gap left a
  // backlog of some 150 frames, nearly every callback here would step.
  int frames = 0;
  for (int i = 0; i < 60; ++i) frames += pacer.Advance(1.0 / 60, kFrame) ? 1 : 0;
  EXPECT_LE(frames, 31);
  // Time running backwards must not give two steps in a row. The second call is made only if the
  // first returned a step.
  EXPECT_FALSE(pacer.Advance(-1.0, kFrame) && pacer.Advance(-1.0, kFrame));
}

// A frame fits when the time used plus the length of the last frame does not exceed the budget.
// Exactly reaching it still fits: 10 ms used and 2 ms more against 12 ms.
TEST(FrameBudgetTest, StepsWhileTheNextFrameFitsTheTurn) {
  struct Case {
    double used, last, budget;
    bool fits;
  } cases[] = {
      {0.0, 0.002, 0.012, true},  {0.010, 0.002, 0.012, true}, {0.010, 0.003, 0.012, false},
      {0.013, 0.0, 0.012, false}, {0.0, 0.020, 0.012, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameBudget::Fits(c.used, c.last, c.budget), c.fits) << c.used << " + " << c.last;
  }
  FrameBudget budget;
  budget.BeginTurn(0.0);
  int frames = 0;
  double now = 0.0;
  // The frame comes before the question, so a turn runs at least one. AnotherFits gets only the
  // current time and must work out the last frame's length from the time before.
  do {
    now += 0.0025;
    ++frames;
  } while (budget.AnotherFits(now));
  EXPECT_EQ(frames, 4);  // ends at 2.5, 5, 7.5 and 10 ms: a fifth would end at 12.5
}

TEST(WebRunnerTest, PlayerCallbacksStepGameFramesAtTheTargetRate) {
  Application::Reset();
  Engine engine;
  WebRunner runner(engine);
  // PlayerTick takes a point in time, not a difference. The 121 calls span two seconds, which is
  // 60 frames, give or take one at the ends.
  for (int i = 0; i <= 120; ++i) ASSERT_TRUE(runner.PlayerTick(i / 60.0));
  EXPECT_NEAR(static_cast<double>(engine.clock().frameCount()), 60.0, 1.0);
  engine.RequestQuit();
  // A requested quit shows up as false from the next tick, which tells the caller to stop calling.
  EXPECT_FALSE(runner.PlayerTick(3.0));
}

class WebRunnerScriptTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Each call replaces the script written before.
    std::ofstream(dir / "run.script") << text;
    return dir / "run.script";
  }
  int RunScript(const std::filesystem::path& script, std::string& out) {
    // A new engine for each run keeps the frame counts in the summary from adding up across
    // scripts.
    Engine engine;
    PlatformSettings settings;
    settings.headless = true;
    settings.scriptPath = script;
    // GoogleTest allows one stdout capture at a time, so each one must be collected before the
    // next begins.
    testing::internal::CaptureStdout();
    const int status = WebRunner::Run(engine, settings, [] {});
    out = testing::internal::GetCapturedStdout();
    return status;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tp-webrunner-test";
};

TEST_F(WebRunnerScriptTest, EachCallbackStepsTheFramesThatFitItsBudget) {
  Engine engine;
  PlatformSettings settings;
  settings.headless = true;
  settings.scriptPath = Write("frames 40\n");
  WebRunner runner(engine);
  testing::internal::CaptureStdout();
  runner.BeginScript(settings, [] {}, {});
  double now = 0.0;
  auto clock = [&now] {
    // Every reading moves the clock on, so the time passes only through the runner's own
    // questions, and the result does not depend on the speed of the machine.
    now += 0.0025;  // each frame takes 2.5 ms
    return now;
  };
  std::vector<long long> framesAfterEach;
  bool more = true;
  while (more) {
    more = runner.ScriptTick(clock);
    framesAfterEach.push_back(static_cast<long long>(engine.clock().frameCount()));
    // This time passes between two ticks. It must not count against the next budget, or later
    // callbacks would run fewer than four frames.
    now += 0.004;  // the browser's own turn
  }
  const std::string out = testing::internal::GetCapturedStdout();
  // Four frames a callback (a fifth would end at 12.5 ms); the last ends the script.
  ASSERT_EQ(framesAfterEach.size(), 10u);
  EXPECT_EQ(framesAfterEach[0], 4);
  EXPECT_EQ(framesAfterEach[1], 8);
  EXPECT_EQ(framesAfterEach.back(), 40);
  EXPECT_EQ(runner.scriptStatus(), 0);
  EXPECT_NE(out.find(R"("frames":40)"), std::string::npos) << out;
}

TEST_F(WebRunnerScriptTest, RunsAScriptToItsSummaryAndStatusAsTheHeadlessRunnerDoes) {
  std::string out;
  EXPECT_EQ(RunScript(Write("frames 45\nwait 1\n"), out), 0);
  EXPECT_NE(out.find(R"("event":"summary")"), std::string::npos) << out;
  // The 45 explicit frames and 30 for the one second wait.
  EXPECT_NE(out.find(R"("frames":75)"), std::string::npos) << out;
  EXPECT_NE(out.find(R"("ok":true)"), std::string::npos) << out;

  EXPECT_EQ(RunScript(Write("frames 2\nno-such-command\n"), out), 1);
  EXPECT_NE(out.find(R"("event":"error")"), std::string::npos) << out;
  EXPECT_NE(out.find("unknown command 'no-such-command'"), std::string::npos) << out;

  EXPECT_EQ(RunScript(Write("scene Nowhere\n"), out), 1);
  EXPECT_NE(out.find("scene 'Nowhere' could not be loaded"), std::string::npos) << out;

  // The directory exists from the writes above, but this file was never written. An unreadable
  // script ends with status 1 and a message on the same output, like an error inside a script.
  EXPECT_EQ(RunScript(dir / "missing.script", out), 1);
  EXPECT_NE(out.find("cannot read the script file"), std::string::npos) << out;
}

}  // namespace
