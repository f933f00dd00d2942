// The one rule of the renderer's texture caches: asked two frames running, dropped
// when idle, least recently used first over one budget that every cache shares, all
// dropped on a reset; a frame left undrawn keeps what the frame before showed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/BakedCopyCache.h"
#include "engine/render/FillCache.h"
#include "engine/render/NineSliceCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/TextureBudget.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr std::size_t kMiB = 1u << 20;

std::shared_ptr<SpriteSource> Square(int side) {
  const std::string s = std::to_string(side);
  return SpriteSource::FromSvgText("<svg xmlns='http://www.w3.org/2000/svg' width='" + s +
                                       "' height='" + s + "'><rect width='" + s + "' height='" + s +
                                       "' fill='#ff0000'/></svg>",
                                   "square " + s);
}

class TextureBudgetTest : public ::testing::Test {
 protected:
  TextureBudgetTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, Texture::kFormat);
    sdl = SDL_CreateSoftwareRenderer(surface);
    sprites = std::make_unique<TextureCache>(budget, sdl);
  }
  ~TextureBudgetTest() override {
    budget.Clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // A texture of `side` x `side` pixels: 4 * side * side bytes.
  Texture Make(int side) const { return Texture::RenderTarget(sdl, side, side); }
  static FillCache::Key FillOf(std::uint32_t rgba) { return {rgba, 4, 4}; }
  static BakedCopyCache::Key BakedOf(std::uint64_t texture) {
    return {texture, {0, 0, 4, 4}, 4, 4, 0, SDL_FLIP_VERTICAL};
  }
  static NineSliceCache::Key SliceOf(std::uint64_t source) {
    return {source, UvRect{}, glm::vec4(1.f), 4, 4};
  }
  // The whole of `source` as a part at scale 1: made at once (the first at its scale).
  const Texture* WholePart(const std::shared_ptr<SpriteSource>& source) {
    SDL_Rect part{0, 0, source->width(), source->height()};
    return sprites->GetPart(source, 1.f, part);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  TextureBudget budget{48 * kMiB};
  FillCache fills{budget};
  BakedCopyCache baked{budget};
  NineSliceCache slices{budget};
  std::unique_ptr<TextureCache> sprites;
};

TEST_F(TextureBudgetTest, EveryCacheCountsAnAskAsSteadyOnlyOnTheNextFrameAndASkippedOneKeepsIt) {
  auto sky = Square(400);
  ASSERT_NE(WholePart(sky), nullptr);
  SDL_Rect corner{0, 0, 100, 100};
  sprites->GetPart(sky, 0.5f, corner);  // a part at a new scale: made at once
  SDL_Rect across{150, 150, 100, 100};  // not held by it, at a scale already seen
  EXPECT_EQ(sprites->GetPart(sky, 0.5f, across), nullptr) << "asked once";
  EXPECT_FALSE(fills.Steady(FillOf(1)));
  EXPECT_FALSE(baked.Steady(BakedOf(1)));

  // The next frame repeats this one: not drawn, nothing asked again.
  budget.BeginFrame();
  budget.SkipFrame();
  budget.BeginFrame();
  across = {150, 150, 100, 100};
  EXPECT_NE(sprites->GetPart(sky, 0.5f, across), nullptr) << "asked in the frame shown before";
  EXPECT_TRUE(fills.Steady(FillOf(1)));
  EXPECT_TRUE(baked.Steady(BakedOf(1)));

  // A frame drawn without them breaks the run.
  budget.BeginFrame();
  budget.BeginFrame();
  SDL_Rect other{20, 250, 100, 100};
  EXPECT_EQ(sprites->GetPart(sky, 0.5f, other), nullptr);
  EXPECT_FALSE(fills.Steady(FillOf(1)));
  EXPECT_FALSE(baked.Steady(BakedOf(1)));
  budget.BeginFrame();
  budget.BeginFrame();
  other = {20, 250, 100, 100};
  EXPECT_EQ(sprites->GetPart(sky, 0.5f, other), nullptr);
}

TEST_F(TextureBudgetTest, EachCacheDropsWhatIdledForItsFramesAndAStillScreenKeepsWhatItShows) {
  auto sprite = Square(16);
  ASSERT_NE(WholePart(sprite), nullptr);
  baked.Store(BakedOf(1), Make(4));
  slices.Store(SliceOf(1), Make(4));
  // Longer than any cache keeps a texture, on a screen left undrawn every frame.
  for (std::uint64_t i = 0; i < NineSliceCache::kIdleFrames + 10; ++i) {
    budget.BeginFrame();
    budget.SkipFrame();
  }
  EXPECT_EQ(budget.bytes(), 16u * 16 * 4 + 2 * 4 * 4 * 4)
      << "the still screen shows every one of them";

  // Frames drawn without them: the baked copy (30 idle frames) goes first, the slice
  // and the sprite (90) later.
  for (std::uint64_t i = 0; i < BakedCopyCache::kIdleFrames + 2; ++i) budget.BeginFrame();
  EXPECT_EQ(baked.size(), 0u);
  EXPECT_EQ(slices.size(), 1u);
  EXPECT_NE(sprites->bytes(), 0u);
  for (std::uint64_t i = 0; i < NineSliceCache::kIdleFrames; ++i) budget.BeginFrame();
  EXPECT_EQ(slices.size(), 0u);
  EXPECT_EQ(sprites->bytes(), 0u);
  EXPECT_EQ(budget.bytes(), 0u);
}

TEST_F(TextureBudgetTest, WhatOneCacheHoldsCountsAgainstTheOthersLeastRecentlyUsedFirst) {
  // Three 16 MiB textures fill the 48 MiB budget, one frame each: a sprite's, a fill,
  // a baked copy.
  auto sky = Square(2048);
  ASSERT_NE(WholePart(sky), nullptr);
  budget.BeginFrame();
  ASSERT_NE(fills.Store(FillOf(1), Make(2048)), nullptr);
  budget.BeginFrame();
  ASSERT_NE(baked.Store(BakedOf(1), Make(2048)), nullptr);
  budget.BeginFrame();
  EXPECT_EQ(budget.bytes(), 48 * kMiB);

  // The fill is drawn again and a second baked copy passes the budget: nothing goes
  // within the frame, and when the next begins the least recently used of any cache
  // does, the sprite's, though the baked copies alone would fit.
  EXPECT_NE(fills.Find(FillOf(1)), nullptr);
  ASSERT_NE(baked.Store(BakedOf(2), Make(2048)), nullptr);
  EXPECT_EQ(budget.bytes(), 64 * kMiB);
  budget.BeginFrame();
  EXPECT_EQ(sprites->bytes(), 0u);
  EXPECT_EQ(fills.size(), 1u);
  EXPECT_EQ(baked.size(), 2u);
  EXPECT_EQ(budget.bytes(), 48 * kMiB);

  // What the last frame drew stays, over the budget or not.
  EXPECT_NE(fills.Find(FillOf(1)), nullptr);
  EXPECT_NE(baked.Find(BakedOf(1)), nullptr);
  EXPECT_NE(baked.Find(BakedOf(2)), nullptr);
  ASSERT_NE(slices.Store(SliceOf(1), Make(2048)), nullptr);
  budget.BeginFrame();
  EXPECT_EQ(budget.bytes(), 64 * kMiB);
  budget.BeginFrame();
  EXPECT_EQ(budget.bytes(), 48 * kMiB) << "one frame later one of them goes";
}

TEST_F(TextureBudgetTest, ClearDropsEveryCacheRegisteredAndOneDestroyedIsForgotten) {
  {
    FillCache gone(budget);
    gone.Store(FillOf(9), Make(4));
  }
  ASSERT_NE(WholePart(Square(16)), nullptr);
  fills.Store(FillOf(1), Make(4));
  baked.Store(BakedOf(1), Make(4));
  slices.Store(SliceOf(1), Make(4));
  ASSERT_EQ(budget.bytes(), 16u * 16 * 4 + 3 * 4 * 4 * 4) << "the destroyed cache counts no more";
  budget.Clear();
  EXPECT_EQ(budget.bytes(), 0u);
  EXPECT_EQ(sprites->size() + fills.size() + baked.size() + slices.size(), 0u);
  budget.BeginFrame();  // nor is it asked
}

// The Renderer's own caches, through frames held back and drawn only when they differ.
class RendererBudgetTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 240;
  RendererBudgetTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, Texture::kFormat);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl);
  }
  ~RendererBudgetTest() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // A frame as RenderSystem draws one: a small square at `x` over a black clear, and
  // a translucent dim over the whole view when `dim`. True when it was drawn.
  bool Frame(float x, bool dim) {
    renderer->BeginRecording();
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->FillRect({x, 0.f, 10.f, 10.f}, Color::White());
    if (dim) {
      renderer->FillRect({0.f, 0.f, static_cast<float>(kWidth), static_cast<float>(kHeight)},
                         Color(0.f, 0.f, 0.f, 0.5f));
    }
    return renderer->FinishRecording();
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererBudgetTest, AStillScreenKeepsItsDimMadeAndAResetDropsEverything) {
  const std::size_t dimBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
  ASSERT_TRUE(Frame(0.f, true));
  EXPECT_EQ(renderer->textureBudget().bytes(), 0u) << "asked once: drawn as a blended fill";
  ASSERT_TRUE(Frame(1.f, true));
  EXPECT_EQ(renderer->textureBudget().bytes(), dimBytes);

  for (std::uint64_t i = 0; i < FillCache::kIdleFrames + 10; ++i) ASSERT_FALSE(Frame(1.f, true));
  EXPECT_EQ(renderer->textureBudget().bytes(), dimBytes) << "the screen still shows it";
  ASSERT_TRUE(Frame(2.f, true));
  EXPECT_EQ(renderer->textureBudget().bytes(), dimBytes);

  for (int i = 0; i < static_cast<int>(FillCache::kIdleFrames) + 2; ++i) Frame(3.f + i, false);
  EXPECT_EQ(renderer->textureBudget().bytes(), 0u) << "idle once frames are drawn without it";

  ASSERT_TRUE(Frame(0.f, true));
  ASSERT_TRUE(Frame(1.f, true));
  ASSERT_EQ(renderer->textureBudget().bytes(), dimBytes);
  renderer->DropTextures();
  EXPECT_EQ(renderer->textureBudget().bytes(), 0u);
  EXPECT_EQ(renderer->cachedTextures(), 0u);
}

TEST_F(RendererBudgetTest, TextLinesCountInTheBudget) {
  Font& font = *Font::Default();
  if (!font.valid()) GTEST_SKIP() << "font missing";
  renderer->BeginFrame();
  renderer->DrawTextLine("Trick Path", font, 24, FontStyle::Normal, {0.f, 100.f}, Color::White());
  const Texture* line = renderer->textLines().Get(font, "Trick Path", 24, FontStyle::Normal);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(renderer->textureBudget().bytes(),
            static_cast<std::size_t>(line->width()) * line->height() * 4);
}

}  // namespace
