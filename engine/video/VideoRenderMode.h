#pragma once
namespace engine {

// FullScreen: drawn over everything (letterboxed, aspect kept). Image: each frame
// becomes the sprite of targetImage.
enum class VideoRenderMode { FullScreen, Image };

}  // namespace engine
