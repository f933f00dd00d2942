#pragma once
// Game clock. `time` is scaled game seconds since start, `deltaTime` the scaled
// length of the current frame; during a fixed step they read the fixed values.
#include <cstdint>
#include <set>

namespace engine {

class Clock {
 public:
  static constexpr double kFixedDeltaTime = 0.02;  // seconds

  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedDeltaTime) : delta_; }
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
  std::uint64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  bool inFixedStep() const { return inFixedStep_; }

  // The app is covered (a full-screen ad): while anyone holds the pause, game time
  // stands, no fixed step runs and the scenes outside the persistent one get no frame
  // work; unscaled time runs on for what covers the app. Each holder holds it once.
  void HoldPause(const void* holder) { pauseHolders_.insert(holder); }
  void ReleasePause(const void* holder) { pauseHolders_.erase(holder); }
  bool paused() const { return !pauseHolders_.empty(); }

  // Engine use: frame boundaries and fixed steps.
  void BeginFrame(float realDelta);
  // Number of fixed steps this frame asks for (consumes the accumulated time).
  int TakeFixedSteps();
  void BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double accumulator_ = 0.0;  // scaled time the fixed steps have not taken yet
  float delta_ = 0.f;
  float unscaledDelta_ = 0.f;
  float timeScale_ = 1.f;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  std::set<const void*> pauseHolders_;
};

}  // namespace engine
