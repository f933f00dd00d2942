// icon_render: draws the game's SVG icon at the sizes a Linux desktop looks for,
// as PNG files, with SDL_image's own SVG reader (no other program needed).
//   icon_render ICON.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE/<icon name>.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool RenderOne(const std::string& svg, const std::filesystem::path& out, int size) {
  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "icon_render: %s: %s\n", svg.c_str(), SDL_GetError());
    return false;
  }
  SDL_Surface* image = IMG_LoadSizedSVG_RW(file, size, size);
  SDL_RWclose(file);
  if (!image) {
    std::fprintf(stderr, "icon_render: %s: %s\n", svg.c_str(), IMG_GetError());
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  const bool saved = IMG_SavePNG(image, out.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "icon_render: %s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(image);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_render ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path svg = argv[1];
  const std::filesystem::path outDir = argv[2];
  const std::string name = svg.stem().string() + ".png";
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 1024) {
      std::fprintf(stderr, "icon_render: bad size '%s'\n", argv[i]);
      return 2;
    }
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    if (!RenderOne(svg.string(), outDir / folder / name, size)) return 1;
  }
  return 0;
}
