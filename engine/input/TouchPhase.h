#pragma once
// Where a touch is in its life during the current frame.
//   Began      - put down this frame
//   Moved      - moved this frame
//   Stationary - held without moving this frame
//   Ended      - lifted this frame (the touch is gone next frame)
//   Canceled   - taken away by the system (kept for portability; desktop never sends it)
namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace engine
