/*
 * Tests texture serial numbers and the cache of ready-made texture copies, on a small software
 * renderer with no window. Time is counted in frames, and a frame passes only when a test calls
 * budget.BeginFrame(). That count decides whether a key was asked for on consecutive frames, and
 * when idle or over-budget copies go.
 */
#include <gtest/gtest.h>

#include "engine/render/BakedCopyCache.h"

using namespace engine;

namespace {

class BakedCopyCacheTest : public ::testing::Test {
 protected:
  BakedCopyCacheTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, Texture::kFormat);
    sdl = SDL_CreateSoftwareRenderer(surface);
  }
  ~BakedCopyCacheTest() override {
    // Members are destroyed after this body, so without this call the stored textures would be
    // released only once their renderer is gone.
    cache.Clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  static BakedCopyCache::Key KeyOf(std::uint64_t texture) {
    return {texture, {0, 0, 4, 4}, 4, 4, 0, SDL_FLIP_VERTICAL};
  }
  // A texture of `side` x `side` pixels: 4 * side * side bytes.
  Texture Make(int side) const { return Texture::RenderTarget(sdl, side, side); }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  TextureBudget budget{48u << 20};
  BakedCopyCache cache{budget};
};

TEST_F(BakedCopyCacheTest, TexturesHaveSerialsOfTheirOwnAndForeignOnesNone) {
  Texture a = Make(4), b = Make(4);
  EXPECT_NE(a.serial(), 0u);
  EXPECT_NE(a.serial(), b.serial());
  EXPECT_EQ(Texture::SerialOf(a.sdl()), a.serial());
  SDL_Texture* foreign = SDL_CreateTexture(sdl, Texture::kFormat, SDL_TEXTUREACCESS_STATIC, 4, 4);
  EXPECT_EQ(Texture::SerialOf(foreign), 0u);
  SDL_DestroyTexture(foreign);
}

TEST_F(BakedCopyCacheTest, OnlyAnAskRepeatedOnTheNextFrameIsSteady) {
  EXPECT_FALSE(cache.Steady(KeyOf(1)));
  budget.BeginFrame();
  EXPECT_TRUE(cache.Steady(KeyOf(1)));
  budget.BeginFrame();
  budget.BeginFrame();
  EXPECT_FALSE(cache.Steady(KeyOf(1))) << "a frame went by without it";
  BakedCopyCache::Key turned = KeyOf(1);
  turned.centiDegrees = 9000;
  EXPECT_FALSE(cache.Steady(turned));
}

TEST_F(BakedCopyCacheTest, IdleCopiesGoAndTheBudgetDropsTheLeastRecentlyUsed) {
  ASSERT_NE(cache.Store(KeyOf(1), Make(4)), nullptr);
  for (std::uint64_t i = 0; i < BakedCopyCache::kIdleFrames + 2; ++i) budget.BeginFrame();
  EXPECT_EQ(cache.Find(KeyOf(1)), nullptr);
  EXPECT_EQ(cache.bytes(), 0u);

  // Three 16 MiB copies pass the 48 MiB budget with a fourth: when the next frame
  // begins, the oldest goes first, but never one the frame before used.
  for (std::uint64_t t = 1; t <= 3; ++t) {
    // 2048 * 2048 * 4 bytes is 16 MiB, so three copies fill the budget exactly and none has to go
    // yet.
    ASSERT_NE(cache.Store(KeyOf(t), Make(2048)), nullptr);
    budget.BeginFrame();
  }
  EXPECT_NE(cache.Find(KeyOf(1)), nullptr);  // used again: now the most recent
  EXPECT_NE(cache.Store(KeyOf(4), Make(2048)), nullptr);
  budget.BeginFrame();
  // Key 2 was last used two frames before key 4 was stored, longer ago than the others. Dropping
  // it alone brings 64 MiB back to 48.
  EXPECT_EQ(cache.Find(KeyOf(2)), nullptr);
  EXPECT_NE(cache.Find(KeyOf(1)), nullptr);
  EXPECT_NE(cache.Find(KeyOf(3)), nullptr);
  EXPECT_LE(cache.bytes(), budget.maxBytes());
}

}  // namespace
