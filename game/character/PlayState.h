#pragma once
// What the character needs of the game flow, without depending on it: whether the
// game is being played, whether the level swaps left and right, and the result of the
// last attempt. The game controller implements it; movers are told of changes by it
// (BaseMovement::SetInGame / SetContrary) and read it once when they are created.
//
// Current() finds the implementation in the loaded scenes, inactive objects included,
// and never creates one; null when there is none. Main thread only.
class PlayState {
 public:
  virtual ~PlayState() = default;

  static PlayState* Current();

  virtual bool IsPlaying() const = 0;       // the game state is Game
  virtual bool IsContrary() const = 0;      // the current level swaps left and right
  virtual bool LastAttemptWon() const = 0;  // the result of the current level's attempt
};
