#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// A renderer over a small software surface, the way a headless or software-window
// frame is drawn; Pixel reads the surface.
class FrameRecorderTest : public ::testing::Test {
 protected:
  FrameRecorderTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, Texture::kFormat);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl);
  }
  ~FrameRecorderTest() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // One frame: a clear, a flat rectangle in `fill`, and `texture` (if any) in the corner.
  bool Frame(Color fill, SDL_Texture* texture = nullptr, bool clipped = false) {
    renderer->BeginFrame();
    renderer->BeginRecording();
    renderer->Clear(Color::Black());
    if (clipped) renderer->PushClipRect({0.f, 0.f, 8.f, 16.f});
    renderer->FillRect({0.f, 0.f, 16.f, 8.f}, fill);
    if (clipped) renderer->PopClipRect();
    if (texture)
      renderer->DrawTexture(texture, Parallelogram::FromRect(12.f, 12.f, 4.f, 4.f), UvRect{},
                            Color::White());
    EXPECT_EQ(renderer->isClipping(), false);
    return renderer->FinishRecording();
  }
  // The pixel at (x, y) from the top-left, as 0xAARRGGBB.
  Uint32 Pixel(int x, int y) const {
    SDL_RenderFlush(sdl);
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
  Texture Solid(Uint32 argb) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, Texture::kFormat);
    SDL_FillRect(s, nullptr, argb);
    Texture t(sdl, s);
    SDL_FreeSurface(s);
    return t;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(FrameRecorderTest, AnEqualFrameIsNotDrawnAgainAndTheTargetStillShowsIt) {
  EXPECT_TRUE(Frame(Color(1.f, 0.f, 0.f, 1.f)));
  EXPECT_FALSE(Frame(Color(1.f, 0.f, 0.f, 1.f)));
  EXPECT_EQ(renderer->framesSkipped(), 1u);
  EXPECT_EQ(Pixel(2, 14), 0xffff0000u);
  renderer->BeginFrame();
  EXPECT_EQ(renderer->lastFrameStats().draws, 1)
      << "a skipped frame reports what is on screen: the fill";
}

TEST_F(FrameRecorderTest, AnyChangeDrawsTheFrame) {
  Texture blue = Solid(0xff0000ffu);
  ASSERT_TRUE(Frame(Color(1.f, 0.f, 0.f, 1.f), blue.sdl()));
  // A colour, a clip, a different texture, or another texture SDL placed at the same
  // address (a new serial): each is drawn.
  EXPECT_TRUE(Frame(Color(0.f, 1.f, 0.f, 1.f), blue.sdl()));
  EXPECT_EQ(Pixel(2, 14), 0xff00ff00u);
  EXPECT_TRUE(Frame(Color(0.f, 1.f, 0.f, 1.f), blue.sdl(), true));
  EXPECT_EQ(Pixel(12, 14), 0xff000000u) << "the clip holds the fill to the left half";
  Texture green = Solid(0xff00ff00u);
  EXPECT_TRUE(Frame(Color(0.f, 1.f, 0.f, 1.f), green.sdl(), true));
  EXPECT_EQ(Pixel(13, 1), 0xff00ff00u);
  EXPECT_FALSE(Frame(Color(0.f, 1.f, 0.f, 1.f), green.sdl(), true));
  renderer->ForgetDrawnFrame();
  EXPECT_TRUE(Frame(Color(0.f, 1.f, 0.f, 1.f), green.sdl(), true))
      << "the target forgot what it showed";
}

}  // namespace
