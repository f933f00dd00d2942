#pragma once
// A movie in our own format: a list of frame images (sprite resource paths) shown at
// a fixed frame rate. Frames are loaded one at a time while playing, so a long clip
// costs one frame of memory. See VideoClipLoader for the file format.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class VideoClip : public Asset {
 public:
  std::vector<std::string> framePaths;
  float frameRate = 24.f;  // frames per second, > 0

  int frameCount() const { return static_cast<int>(framePaths.size()); }
  // Seconds.
  double length() const {
    return frameRate > 0.f ? framePaths.size() / static_cast<double>(frameRate) : 0.0;
  }
};

}  // namespace engine
