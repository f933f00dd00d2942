#pragma once
// CPU pixels read back from a frame: RGBA, 8 bits per channel, rows top to bottom.
#include <cstdint>
#include <vector>

#include "engine/object/Color.h"

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // Pixel at screen coordinates (origin bottom-left, y up); transparent when outside.
  Color AtScreen(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
  }
};

}  // namespace engine
