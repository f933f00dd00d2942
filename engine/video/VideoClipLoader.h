#pragma once
// Reads video clips from JSON under assets/:
//   { "frameRate": 24, "frames": ["Video/Intro/f000", "Video/Intro/f001"] }
// or, for a folder of numbered images (every .png / .svg in it, by file name):
//   { "frameRate": 24, "folder": "Video/Intro" }
// Errors name the file and the key; a clip with errors or without frames is refused.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/video/VideoClip.h"

namespace engine {

class VideoClipLoader {
 public:
  // The Resources loader: reads "<path>.json"; null (errors logged) when refused.
  static std::shared_ptr<VideoClip> Load(const std::string& resourcePath);
  static std::shared_ptr<VideoClip> Parse(const nlohmann::json& json, const std::string& file,
                                          std::vector<std::string>& errors);
};

}  // namespace engine
