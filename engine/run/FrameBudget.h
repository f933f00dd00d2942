#pragma once
// How many fixed-step frames a scripted run in the page steps before it gives the
// browser its turn: frames are stepped while the next one, taken to last as long as
// the one before, still ends within the budget of wall time (about 12 ms, so the
// page keeps drawing and answering at 60 Hz); at least one frame per turn.
//
//   budget.BeginTurn(now);
//   ... step a frame ...
//   if (!budget.AnotherFits(now)) { yield to the browser; budget.BeginTurn(now); }
namespace engine {

class FrameBudget {
 public:
  static constexpr double kDefaultSeconds = 0.012;

  explicit FrameBudget(double budgetSeconds = kDefaultSeconds) : budget_(budgetSeconds) {}

  // True when a frame of `lastFrameSeconds` started `usedSeconds` into the turn
  // still ends within `budgetSeconds`.
  static bool Fits(double usedSeconds, double lastFrameSeconds, double budgetSeconds);

  void BeginTurn(double nowSeconds);
  // After a frame that ended at `nowSeconds`: whether the next frame fits this turn.
  bool AnotherFits(double nowSeconds);
  int framesThisTurn() const { return frames_; }

 private:
  double budget_;
  double turnStart_ = 0;
  double lastFrameEnd_ = 0;
  int frames_ = 0;
};

}  // namespace engine
