#pragma once
// A state with its sprite-frame clip: frames shown in order at frameRate frames per
// second (times speed), repeating when loop is set, else holding the last frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::vector<std::string> framePaths;  // sprite resource paths
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = 12.f;  // frames per second, > 0
  bool loop = true;
  float speed = 1.f;  // multiplies the animator's speed

  // Clip length in seconds; 1 for a state without frames.
  float length() const {
    return frames.empty() ? 1.f : static_cast<float>(frames.size()) / frameRate;
  }
};

}  // namespace engine
