#pragma once
namespace engine {

// How a rotation tween gets from its start to the target (euler degrees).
enum class RotateMode {
  Fast,           // each axis the short way (under 180 degrees)
  FastBeyond360,  // change = target - start, no wrapping (720 turns twice)
  WorldAxisAdd,   // the target is an amount added to the start about the world axes
};

}  // namespace engine
