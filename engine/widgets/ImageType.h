#pragma once
namespace engine {

// Simple: the sprite stretched over the rectangle. Sliced: nine-sliced by the
// sprite's borders. Filled: the left `fillAmount` part of the sprite, drawn over the
// same part of the rectangle (a horizontal progress bar).
enum class ImageType { Simple, Sliced, Filled };

}  // namespace engine
