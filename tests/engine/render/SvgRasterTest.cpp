// Rasterising only what is seen: banded SVG rasters, parts served by larger parts,
// and a turned backdrop drawn from one part through a whole camera roll.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestAssets.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Four coloured quarters and a soft-edged circle across all of them: edges, a
// gradient and antialiasing wherever a band could meet another. (No long slanted
// edge: the rasteriser steps along one, so its error grows down the image and a band
// starting afresh is truer than the one piece.)
std::string QuarterSvg(int w, int h, bool glow = true) {
  const std::string sw = std::to_string(w), sh = std::to_string(h), hw = std::to_string(w / 2),
                    hh = std::to_string(h / 2);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + sw + "' height='" + sh +
         "' viewBox='0 0 " + sw + " " + sh + "'><defs><radialGradient id='g' cx='" + hw + "' cy='" +
         hh + "' r='" + hh +
         "' gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ffffff'/>"
         "<stop offset='1' stop-color='#ffffff' stop-opacity='0'/></radialGradient></defs>"
         "<rect x='0' y='0' width='" +
         hw + "' height='" + hh +
         "' fill='#ff0000'/>"
         "<rect x='" +
         hw + "' y='0' width='" + hw + "' height='" + hh +
         "' fill='#00ff00'/>"
         "<rect x='0' y='" +
         hh + "' width='" + hw + "' height='" + hh +
         "' fill='#0000ff'/>"
         "<rect x='" +
         hw + "' y='" + hh + "' width='" + hw + "' height='" + hh + "' fill='#ffff00'/>" +
         (glow ? "<circle cx='" + hw + "' cy='" + hh + "' r='" + hh +
                     "' fill='url(#g)' stroke='#202020'/>"
               : std::string()) +
         "</svg>";
}

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Pixels of two equal-sized images with a channel more than `tolerance` apart.
int PixelsApart(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  int apart = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      Uint8 channelsA[4], channelsB[4];
      SDL_GetRGBA(PixelAt(a, x, y), a->format, &channelsA[0], &channelsA[1], &channelsA[2],
                  &channelsA[3]);
      SDL_GetRGBA(PixelAt(b, x, y), b->format, &channelsB[0], &channelsB[1], &channelsB[2],
                  &channelsB[3]);
      bool differs = false;
      for (int i = 0; i < 4; ++i)
        differs = differs || std::abs(channelsA[i] - channelsB[i]) > tolerance;
      if (differs) ++apart;
    }
  }
  return apart;
}

TEST(SvgRasterTest, BandsPutTogetherMatchTheImageRasterisedInOnePiece) {
  constexpr int kW = 960, kH = 720;
  if (SpriteSource::BandCount(kW, kH) < 2) GTEST_SKIP() << "one core: no bands";
  auto source = SpriteSource::FromSvgText(QuarterSvg(kW, kH), "quarters");
  ASSERT_TRUE(source);
  SDL_Surface* whole = source->surface();  // natural size, one piece
  ASSERT_TRUE(whole);
  SDL_Surface* banded = source->RasterizePart(1.f, {0, 0, kW, kH});
  ASSERT_TRUE(banded);
  ASSERT_EQ(banded->w, kW);
  ASSERT_EQ(banded->h, kH);
  EXPECT_EQ(banded->format->format, SDL_PIXELFORMAT_ARGB8888);
  // Rounding may move a pixel where four corners meet on a band's edge; a band a row
  // off would move the circle's rim all round.
  EXPECT_LE(PixelsApart(whole, banded, 2), 8);
  EXPECT_LE(PixelsApart(whole, banded, 32), 0);
  SDL_FreeSurface(banded);

  // A part at another scale: its bands map their rows as the one-piece part does.
  const SDL_Rect part{100, 50, 700, 600};
  const float scale = 1.5f;  // the part's corner on a whole pixel of the whole image
  const int w = static_cast<int>(std::lround(part.w * scale)),
            h = static_cast<int>(std::lround(part.h * scale));
  ASSERT_GE(SpriteSource::BandCount(w, h), 2);
  SDL_Surface* scaledBands = source->RasterizePart(scale, part);
  auto small = SpriteSource::FromSvgText(QuarterSvg(kW, kH), "quarters again");
  SDL_Surface* reference = small->Rasterize(scale);  // the whole image in bands too
  ASSERT_TRUE(scaledBands && reference);
  ASSERT_EQ(scaledBands->w, w);
  ASSERT_EQ(scaledBands->h, h);
  // The part's pixel (x, y) is the whole image's (x + part.x * scale, y + part.y * scale).
  int worst = 0;
  const int dx = static_cast<int>(std::lround(part.x * scale)),
            dy = static_cast<int>(std::lround(part.y * scale));
  for (int y = 2; y < h - 2; y += 7) {
    for (int x = 2; x < w - 2; x += 7) {
      Uint8 a[4], b[4];
      SDL_GetRGBA(PixelAt(scaledBands, x, y), scaledBands->format, &a[0], &a[1], &a[2], &a[3]);
      SDL_GetRGBA(PixelAt(reference, x + dx, y + dy), reference->format, &b[0], &b[1], &b[2],
                  &b[3]);
      for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    }
  }
  EXPECT_LE(worst, 16);
  SDL_FreeSurface(scaledBands);
  SDL_FreeSurface(reference);
}

class TextureCachePartTest : public ::testing::Test {
 protected:
  TextureCachePartTest() {
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(target);
    cache = std::make_unique<TextureCache>(budget, sdl);
    source = SpriteSource::FromSvgText(QuarterSvg(400, 300), "quarters");
  }
  ~TextureCachePartTest() override {
    cache.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
  TextureBudget budget{64u << 20};
  std::unique_ptr<TextureCache> cache;
  std::shared_ptr<SpriteSource> source;
};

TEST_F(TextureCachePartTest, APartHeldByOneMadeAtTheSameScaleIsServedFromItAndNoOtherScaleIs) {
  SDL_Rect big{50, 40, 200, 150};
  const Texture* made = cache->GetPart(source, 0.5f, big);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->width(), 100);
  budget.BeginFrame();

  SDL_Rect inside{60, 50, 100, 100};
  EXPECT_EQ(cache->GetPart(source, 0.5f, inside), made);
  EXPECT_TRUE(SDL_RectEquals(&inside, &big)) << "the caller must place the part it got";

  // At twice the scale the held part would be drawn blurred: a part of its own, at
  // that scale, is made (the first at this scale, so at once).
  SDL_Rect sharper{60, 50, 100, 100};
  const Texture* other = cache->GetPart(source, 1.f, sharper);
  ASSERT_TRUE(other);
  EXPECT_NE(other, made);
  EXPECT_EQ(other->width(), 100);
  EXPECT_EQ(other->height(), 100);
  EXPECT_EQ(sharper.x, 60);

  // Sticking out of the held part is not served by it; a second new part at a scale
  // already seen waits for the next frame running.
  SDL_Rect across{200, 40, 150, 100};
  EXPECT_EQ(cache->GetPart(source, 0.5f, across), nullptr);
  budget.BeginFrame();
  const Texture* steady = cache->GetPart(source, 0.5f, across);
  ASSERT_TRUE(steady);
  EXPECT_EQ(steady->width(), 75);
  EXPECT_EQ(cache->CachedScale(*source), 0.f) << "no whole raster of the source";
}

TEST_F(TextureCachePartTest, PartsCountInTheBudgetAndTheLeastRecentlyUsedGoFirst) {
  auto sky = SpriteSource::FromSvgText(QuarterSvg(4096, 4096, false), "big quarters");
  std::vector<const Texture*> made;
  // Five parts of about 17 MiB, each the first at its scale, one a frame.
  for (float scale : {1.f, 0.99f, 0.98f, 0.97f, 0.96f}) {
    SDL_Rect part{0, 0, 2100, 2100};
    made.push_back(cache->GetPart(sky, scale, part));
    ASSERT_TRUE(made.back());
    budget.BeginFrame();
  }
  EXPECT_LE(cache->bytes(), budget.maxBytes());
  SDL_Rect newest{0, 0, 2100, 2100};
  EXPECT_EQ(cache->GetPart(sky, 0.96f, newest), made.back()) << "the part drawn last must stay";
}

// A backdrop four times the view, turned by a rolled camera, then rolled upright.
class TurnedBackdropTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 360;  // size 5 camera: 36 px per unit
  TurnedBackdropTest()
      : render(engine.Add<RenderSystem>(RenderSettings{.width = kWidth, .height = kHeight})) {
    RegisterRenderTypes();
    assets.WriteText("Art/sky.svg", QuarterSvg(6000, 4000, false));  // 60 x 40 units
    GameObject* c = GameObject::Create("Main Camera");
    c->set_tag("MainCamera");
    c->transform()->SetPosition({0, 0, -10});
    camera = c->AddComponent<Camera>();
    GameObject* g = GameObject::Create("Sky");
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>("Art/sky");
    sky = r->sprite->source();
  }
  void Roll(float degrees) { camera->transform()->SetEulerAngles({0.f, 0.f, degrees}); }
  PixelImage Frame() {
    engine.Step(1.f / 30);
    return render.ReadPixels();
  }
  test::RenderTestAssets assets;
  Engine engine;
  RenderSystem& render;
  Camera* camera = nullptr;
  std::shared_ptr<SpriteSource> sky;
};

// Pixels of two frames with a channel more than `tolerance` apart.
int PixelsApart(const PixelImage& a, const PixelImage& b, int tolerance) {
  int apart = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
    bool differs = false;
    for (int c = 0; c < 3; ++c)
      differs = differs || std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance;
    if (differs) ++apart;
  }
  return apart;
}

TEST_F(TurnedBackdropTest, ARollIsDrawnFromOnePartUnderTheViewNeverTheWholeImage) {
  TextureCache& textures = render.renderer().textures();
  // A still, turned sky is rasterised turned, straight into the view: nothing else.
  Roll(100.f);
  Frame();
  const std::size_t viewBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;
  EXPECT_EQ(textures.bytes(), viewBytes);
  // Turning, it is drawn from the part under the circle around the view (half its
  // diagonal, in texture pixels, a few to spare), made once for the whole turn.
  const double side = std::hypot(kWidth, kHeight) + 8.0;
  const std::size_t partBytes = static_cast<std::size_t>(side * side * 4.0);
  PixelImage turning;
  for (float degrees = 87.5f; degrees >= 0.f; degrees -= 12.5f) {
    Roll(degrees);
    const PixelImage img = Frame();
    if (degrees == 37.5f) turning = img;
    EXPECT_EQ(textures.CachedScale(*sky), 0.f)
        << "the whole sky was rasterised at " << degrees << " degrees";
    EXPECT_LE(textures.bytes(), viewBytes + partBytes) << "at " << degrees << " degrees";
  }
  // Upright again, from the same part: the quarters where they belong. The view shows
  // the middle of the sky: red top-left, green top-right, blue and yellow below.
  const PixelImage img = Frame();
  auto near = [](Color got, Color want) {
    return std::abs(got.r - want.r) < 0.1f && std::abs(got.g - want.g) < 0.1f &&
           std::abs(got.b - want.b) < 0.1f;
  };
  EXPECT_TRUE(near(img.AtScreen(10, kHeight - 10), Color::FromBytes(255, 0, 0)));
  EXPECT_TRUE(near(img.AtScreen(kWidth - 10, kHeight - 10), Color::FromBytes(0, 255, 0)));
  EXPECT_TRUE(near(img.AtScreen(10, 10), Color::FromBytes(0, 0, 255)));
  EXPECT_TRUE(near(img.AtScreen(kWidth - 10, 10), Color::FromBytes(255, 255, 0)));

  // Held at 37.5 degrees, the view rasterised turned shows what the turning part did:
  // the quarters' edges may move by a pixel, nothing more.
  Roll(37.5f);
  Frame();
  const PixelImage still = Frame();
  EXPECT_LE(PixelsApart(turning, still, 40), kWidth * kHeight / 100);
}

TEST_F(TurnedBackdropTest, AnUpsideDownViewIsRasterisedUpsideDownStraightIntoTheView) {
  Roll(180.f);
  const PixelImage img = Frame();
  EXPECT_EQ(render.renderer().textures().bytes(), static_cast<std::size_t>(kWidth) * kHeight * 4)
      << "one view-sized texture and no flipped copy of a part";
  auto near = [](Color got, Color want) {
    return std::abs(got.r - want.r) < 0.1f && std::abs(got.g - want.g) < 0.1f &&
           std::abs(got.b - want.b) < 0.1f;
  };
  // Mirrored through the centre: yellow top-left, blue top-right, green and red below.
  EXPECT_TRUE(near(img.AtScreen(10, kHeight - 10), Color::FromBytes(255, 255, 0)));
  EXPECT_TRUE(near(img.AtScreen(kWidth - 10, kHeight - 10), Color::FromBytes(0, 0, 255)));
  EXPECT_TRUE(near(img.AtScreen(10, 10), Color::FromBytes(0, 255, 0)));
  EXPECT_TRUE(near(img.AtScreen(kWidth - 10, 10), Color::FromBytes(255, 0, 0)));
}

}  // namespace
