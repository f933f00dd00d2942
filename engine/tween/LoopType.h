#pragma once
namespace engine {

// How a looping tween plays its later loops: each from the start again (Restart),
// or alternately backwards (Yoyo).
enum class LoopType { Restart, Yoyo };

}  // namespace engine
