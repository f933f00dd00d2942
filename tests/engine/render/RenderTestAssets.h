#pragma once
// A throw-away assets/ folder for render tests: write SVG, PNG and side files into it;
// Resources points at it while the object lives.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"

namespace engine::test {

class RenderTestAssets {
 public:
  RenderTestAssets() : previous_(Resources::root()) {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("tp_render_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    Resources::SetRoot(dir_);
  }
  ~RenderTestAssets() {
    Resources::SetRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& dir() const { return dir_; }

  void WriteText(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A w x h SVG filled with one colour ("#ff0000").
  void WriteSquareSvg(const std::string& relative, int w, int h, const std::string& fill) const {
    std::string sw = std::to_string(w), sh = std::to_string(h);
    WriteText(relative, "<svg xmlns='http://www.w3.org/2000/svg' width='" + sw + "' height='" + sh +
                            "' viewBox='0 0 " + sw + " " + sh + "'><rect x='0' y='0' width='" + sw +
                            "' height='" + sh + "' fill='" + fill + "'/></svg>");
  }
  // A w x h PNG of one colour.
  void WriteSolidPng(const std::string& relative, int w, int h, SDL_Color c) const {
    std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

}  // namespace engine::test
