#pragma once
// How a RenderSystem starts.
#include <string>

#include "engine/render/Font.h"

namespace engine {

struct RenderSettings {
  bool headless = true;  // true: software renderer on a surface, no window
  int width = 1920;      // pixels: the surface size, or the window's initial size
  int height = 1080;
  std::string title = "Trick Path";
  // Windowed only: the window's icon, an SVG resource drawn at kIconSide pixels.
  std::string windowIcon = "Art/Studio/com.quorgame.trickpath";
  static constexpr int kIconSide = 128;
  bool fullscreen = false;  // windowed only (desktop fullscreen)
  // Windowed only: the window's top-left corner in desktop points; centred without
  // one, or when it lies off every display.
  bool hasPosition = false;
  int x = 0;
  int y = 0;
  bool vsync = true;  // windowed only
  // false: frames are drawn only on request (RenderOnce), as headless runs need a
  // frame only when something saves or reads it. A window always draws every frame.
  bool renderEveryFrame = true;
  std::string fontPath = Font::kDefaultPath;
  bool developmentMode = false;  // missing sprites drawn as magenta boxes
};

}  // namespace engine
