#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestAssets.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;  // size 5 camera: 36 px per world unit

bool Near(Color a, Color b, float tolerance = 0.03f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

constexpr Color kBackground = Color::FromBytes(20, 30, 40);
constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kBlue = Color::FromBytes(0, 0, 255);

class HeadlessRenderTest : public ::testing::Test {
 protected:
  HeadlessRenderTest() : HeadlessRenderTest(kWidth, kHeight) {}
  HeadlessRenderTest(int width, int height)
      : render(engine.Add<RenderSystem>(RenderSettings{.width = width, .height = height})) {
    RegisterRenderTypes();
    assets.WriteSquareSvg("Art/red.svg", 100, 100, "#ff0000");
    GameObject* g = GameObject::Create("Main Camera");
    g->set_tag("MainCamera");
    g->transform()->SetPosition({0, 0, -10});
    camera = g->AddComponent<Camera>();
    camera->backgroundColor = kBackground;
  }
  SpriteRenderer* AddSprite(const std::string& path, glm::vec3 position) {
    GameObject* g = GameObject::Create(path);
    g->transform()->SetPosition(position);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>(path);
    return r;
  }
  // Draws even a frame equal to the last: these tests look at how a frame is drawn.
  PixelImage Frame() {
    render.renderer().ForgetDrawnFrame();
    engine.Step(1.f / 30);
    return render.ReadPixels();
  }
  // Screen pixel of a world point, as the camera says.
  glm::ivec2 Pixel(glm::vec3 world) const {
    glm::vec3 s = camera->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), static_cast<int>(s.y)};
  }
  void ExpectColorAt(const PixelImage& img, glm::vec3 world, Color expected) const {
    glm::ivec2 p = Pixel(world);
    Color got = img.AtScreen(p.x, p.y);
    EXPECT_TRUE(Near(got, expected))
        << "at world (" << world.x << ", " << world.y << ") pixel (" << p.x << ", " << p.y
        << "): got " << Describe(got) << " expected " << Describe(expected);
  }
  // Art/frame.png, 30 x 30 px: a 10 px blue frame around a red centre.
  void WriteFramePng() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (assets.dir() / "Art/frame.png").c_str());
    SDL_FreeSurface(s);
  }
  // Writes the frame for a person to look at when TP_RENDER_SNAPSHOTS names a folder.
  void Snapshot(const std::string& name) {
    if (const char* dir = std::getenv("TP_RENDER_SNAPSHOTS"))
      render.SavePNG(std::string(dir) + "/" + name + ".png");
  }

  test::RenderTestAssets assets;
  Engine engine;
  RenderSystem& render;
  Camera* camera = nullptr;
};

TEST_F(HeadlessRenderTest, SpriteShowsWhereTheCameraSaysAndSavesAsPng) {
  ASSERT_TRUE(render.ok());
  EXPECT_EQ(Screen::width(), kWidth);
  AddSprite("Art/red", {2.f, 1.f, 0.f});
  PixelImage img = Frame();
  ASSERT_EQ(img.width, kWidth);
  ExpectColorAt(img, {2.f, 1.f, 0.f}, kRed);
  ExpectColorAt(img, {2.4f, 0.6f, 0.f}, kRed);        // inside the 1 x 1 unit square
  ExpectColorAt(img, {2.6f, 1.f, 0.f}, kBackground);  // just outside it
  ExpectColorAt(img, {0.f, 0.f, 0.f}, kBackground);

  std::string file = (assets.dir() / "frame.png").string();
  ASSERT_TRUE(render.SavePNG(file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, kWidth);
  EXPECT_EQ(png->h, kHeight);
  SDL_FreeSurface(png);
}

TEST_F(HeadlessRenderTest, UpsideDownCameraShowsTheSpriteMirroredThroughTheCentre) {
  AddSprite("Art/red", {2.f, 1.f, 0.f});
  camera->transform()->SetEulerAngles({0.f, 0.f, 180.f});
  PixelImage img = Frame();
  EXPECT_EQ(img.AtScreen(kWidth / 2 - 72, kHeight / 2 - 36), Color(kRed));
  EXPECT_TRUE(Near(img.AtScreen(kWidth / 2 + 72, kHeight / 2 + 36), kBackground));
  // Half a turn leaves float crumbs in the axes; it is still a flipped copy.
  Frame();
  EXPECT_EQ(render.renderer().lastFrameStats().rotatedCopies, 0);
  EXPECT_EQ(render.renderer().lastFrameStats().triangleDraws, 0);
}

// A turned or tinted sprite that stays put is drawn through a baked copy from its
// second frame on: it must land on the same pixels as the first frame's direct draw
// (the baked turn is smoothed, so only edge pixels may differ).
TEST_F(HeadlessRenderTest, TurnedAndTintedSpritesLookTheSameOnceBaked) {
  assets.WriteSquareSvg("Art/bar.svg", 200, 100, "#0000ff");
  assets.WriteText("Art/bar.sprite.json", R"({"pivot": [0, 0.5]})");
  assets.WriteSquareSvg("Art/sheet.svg", 200, 100, "#ff0000");
  SpriteRenderer* turned = AddSprite("Art/bar", {-7.f, -3.5f, 0.f});
  turned->transform()->SetEulerAngles({0.f, 0.f, 30.f});
  SpriteRenderer* sheet = AddSprite("Art/sheet", {3.f, 1.5f, 0.f});
  sheet->transform()->SetLocalScale({6.f, 6.f, 1.f});  // 12 x 6 units: large enough to bake
  sheet->color = Color(1.f, 1.f, 1.f, 0.5f);
  const glm::vec3 alongBar{-7.f + 1.5f * 0.866f, -3.5f + 1.5f * 0.5f, 0.f};
  const glm::vec3 besideBar{-7.f + 1.5f, -3.5f, 0.f};  // on it if it were not turned
  const Color halfRed = Color::Lerp(kBackground, kRed, 0.5f);

  PixelImage direct = Frame();
  Frame();
  EXPECT_EQ(render.renderer().lastFrameStats().rotatedCopies, 1);
  EXPECT_EQ(render.renderer().lastFrameStats().triangleDraws, 0);
  PixelImage baked = Frame();
  EXPECT_EQ(render.renderer().bakedCopies().size(), 2u);
  for (const PixelImage* img : {&direct, &baked}) {
    ExpectColorAt(*img, alongBar, kBlue);
    ExpectColorAt(*img, besideBar, kBackground);
    ExpectColorAt(*img, {3.f, 1.5f, 0.f}, halfRed);
    ExpectColorAt(*img, {-3.2f, 1.5f, 0.f}, kBackground);
  }
  // The bar's extent: the same to a pixel.
  auto blueBox = [](const PixelImage& img) {
    glm::ivec4 box{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const Color c = img.AtScreen(x, y);
        if (c.b > 0.6f && c.r < 0.4f)
          box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
      }
    }
    return box;
  };
  const glm::ivec4 a = blueBox(direct), b = blueBox(baked);
  for (int i = 0; i < 4; ++i) EXPECT_LE(std::abs(a[i] - b[i]), 1) << "edge " << i;
}

// A quarter turn is a turn, never a mirror (SDL's triangles drew a quarter-turned
// quad as a flipped copy), in the first frame's direct draw and once baked alike.
TEST_F(HeadlessRenderTest, QuarterTurnsTurnTheImageAndNeverMirrorIt) {
  assets.WriteText(
      "Art/corner.svg",
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
      "<rect width='100' height='100' fill='#0000ff'/><rect width='50' height='50' "
      "fill='#ff0000'/></svg>");
  SpriteRenderer* clockwise = AddSprite("Art/corner", {-3.f, 0.f, 0.f});
  clockwise->transform()->SetEulerAngles(
      {0.f, 0.f, -90.f});  // its red top-left corner goes top right
  SpriteRenderer* counter = AddSprite("Art/corner", {3.f, 0.f, 0.f});
  counter->transform()->SetEulerAngles({0.f, 0.f, 90.f});  // ... and here bottom left
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    PixelImage img = Frame();
    ExpectColorAt(img, {-2.75f, 0.25f, 0.f}, kRed);
    ExpectColorAt(img, {-3.25f, 0.25f, 0.f}, kBlue);
    ExpectColorAt(img, {-2.75f, -0.25f, 0.f}, kBlue);
    ExpectColorAt(img, {2.75f, -0.25f, 0.f}, kRed);
    ExpectColorAt(img, {2.75f, 0.25f, 0.f}, kBlue);
    ExpectColorAt(img, {3.25f, -0.25f, 0.f}, kBlue);
  }
}

TEST_F(HeadlessRenderTest, RotatedScaledAndFlippedSprites) {
  // 2 x 1 units with the pivot at its left edge.
  assets.WriteSquareSvg("Art/bar.svg", 200, 100, "#0000ff");
  assets.WriteText("Art/bar.sprite.json", R"({"pivot": [0, 0.5]})");
  SpriteRenderer* up = AddSprite("Art/bar", {-3.f, -2.f, 0.f});
  up->transform()->SetEulerAngles({0.f, 0.f, 90.f});  // now points up from its pivot
  SpriteRenderer* back = AddSprite("Art/bar", {3.f, 0.f, 0.f});
  back->flipX = true;  // mirrored about the pivot: extends to the left
  SpriteRenderer* scaled = AddSprite("Art/red", {0.f, 3.f, 0.f});
  scaled->transform()->SetLocalScale({3.f, 0.5f, 1.f});
  PixelImage img = Frame();
  Snapshot("rotated_sprites");
  ExpectColorAt(img, {-3.f, -0.2f, 0.f}, kBlue);
  ExpectColorAt(img, {-2.f, -2.f, 0.f}, kBackground);
  ExpectColorAt(img, {1.2f, 0.f, 0.f}, kBlue);
  ExpectColorAt(img, {3.8f, 0.f, 0.f}, kBackground);
  ExpectColorAt(img, {-1.3f, 3.f, 0.f}, kRed);
  ExpectColorAt(img, {0.f, 3.4f, 0.f}, kBackground);
}

TEST_F(HeadlessRenderTest, SlicedSpriteKeepsItsBorders) {
  // 10 px per unit: the borders are 1 unit wide.
  WriteFramePng();
  assets.WriteText("Art/frame.sprite.json", R"({"pixelsPerUnit": 10, "border": [10, 10, 10, 10]})");
  SpriteRenderer* r = AddSprite("Art/frame", {0.f, 0.f, 0.f});
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = {8.f, 4.f};  // borders stay 1 unit wide
  PixelImage img = Frame();
  ExpectColorAt(img, {-3.5f, 0.f, 0.f}, kBlue);
  ExpectColorAt(img, {-2.5f, 0.f, 0.f}, kRed);
  ExpectColorAt(img, {2.5f, 0.5f, 0.f}, kRed);
  ExpectColorAt(img, {0.f, 1.6f, 0.f}, kBlue);
  ExpectColorAt(img, {4.2f, 0.f, 0.f}, kBackground);
}

// Cells whose edges fall between pixels once left a column or row of background
// between them (a thin line across a panel), in the first frame's nine pieces and in
// the composed texture of the frames after it.
TEST_F(HeadlessRenderTest, SlicedSpriteCellsMeetWithoutAGapAtAnySize) {
  // A picture drawn 1:1 and a drawing rasterised at the scale it is shown (its cells
  // then come out a pixel off the cut positions).
  assets.WriteSolidPng("Art/plate.png", 30, 30, SDL_Color{255, 0, 0, 255});
  assets.WriteText("Art/plate.sprite.json", R"({"pixelsPerUnit": 36, "border": [11, 9, 11, 9]})");
  assets.WriteSquareSvg("Art/drawn.svg", 30, 30, "#ff0000");
  assets.WriteText("Art/drawn.sprite.json", R"({"pixelsPerUnit": 13, "border": [11, 9, 11, 9]})");
  for (const char* sprite : {"Art/plate", "Art/drawn"}) {
    SpriteRenderer* r = AddSprite(sprite, {0.f, 0.f, 0.f});
    r->drawMode = SpriteDrawMode::Sliced;
    for (float width : {3.1f, 4.37f, 5.52f, 7.013f, 9.77f}) {
      for (float shift : {0.f, 0.013f, 0.0139f, 0.0271f}) {
        r->size = {width, width * 0.61f};
        r->transform()->SetPosition({shift, shift * 0.7f, 0.f});
        for (const char* path : {"nine pieces", "composed"}) {
          PixelImage img = Frame();
          glm::ivec2 lo =
              Pixel({shift - width / 2 + 0.05f, shift * 0.7f - width * 0.305f + 0.05f, 0.f});
          glm::ivec2 hi =
              Pixel({shift + width / 2 - 0.05f, shift * 0.7f + width * 0.305f - 0.05f, 0.f});
          glm::ivec2 mid = (lo + hi) / 2;
          int gaps = 0;
          for (int x = lo.x; x <= hi.x; ++x) gaps += !Near(img.AtScreen(x, mid.y), kRed);
          for (int y = lo.y; y <= hi.y; ++y) gaps += !Near(img.AtScreen(mid.x, y), kRed);
          EXPECT_EQ(gaps, 0) << sprite << " in " << path << ", width " << width << ", shift "
                             << shift;
        }
      }
    }
    r->gameObject()->SetActive(false);
  }
}

// Cells drawn at their own size when within a pixel of it, and edges rounded one by
// one, once opened a pixel seam between a frame's border and its centre.
TEST_F(HeadlessRenderTest, SlicedSpriteHasNoSeamAtFractionalPlacesAndSizes) {
  WriteFramePng();
  // 36 px per unit: a 10 px border is drawn about 10 px wide, close to its source.
  assets.WriteText("Art/frame.sprite.json", R"({"pixelsPerUnit": 36, "border": [10, 10, 10, 10]})");
  SpriteRenderer* r = AddSprite("Art/frame", {0.f, 0.f, 0.f});
  r->drawMode = SpriteDrawMode::Sliced;
  for (float shift : {0.f, 0.2f, 0.45f, 0.7f}) {
    for (float width : {3.01f, 3.37f, 4.43f}) {
      r->transform()->SetPosition({shift / 36.f, shift / 36.f, 0.f});
      r->size = {width, 2.29f};
      for (int frame = 0; frame < 3; ++frame) {  // drawn in cells, then composed once steady
        PixelImage img = Frame();
        glm::ivec2 left = Pixel({-width / 2.f + 0.05f, 0.f, 0.f}),
                   right = Pixel({width / 2.f - 0.05f, 0.f, 0.f});
        glm::ivec2 bottom = Pixel({0.f, -1.1f, 0.f}), top = Pixel({0.f, 1.1f, 0.f});
        int gaps = 0;
        for (int x = left.x; x <= right.x; ++x)
          gaps += Near(img.AtScreen(x, left.y), kBackground) ? 1 : 0;
        for (int y = std::min(bottom.y, top.y); y <= std::max(bottom.y, top.y); ++y) {
          gaps += Near(img.AtScreen(bottom.x, y), kBackground) ? 1 : 0;
        }
        EXPECT_EQ(gaps, 0) << "shift " << shift << " px, width " << width << ", frame " << frame;
      }
    }
  }
}

// A tinted sheet over the whole view and far larger than it (a level's night) is
// composed only where the view shows it, and looks the same drawn in cells, composed and
// baked; one the view shows most of is composed whole.
TEST_F(HeadlessRenderTest, LargeSlicedSheetIsComposedOnlyWhereTheViewShowsIt) {
  WriteFramePng();
  assets.WriteText("Art/frame.sprite.json", R"({"pixelsPerUnit": 10, "border": [10, 10, 10, 10]})");
  SpriteRenderer* sheet = AddSprite("Art/frame", {0.f, 0.f, 0.f});
  sheet->drawMode = SpriteDrawMode::Sliced;
  sheet->color = Color(1.f, 1.f, 1.f, 0.5f);
  // 30 x 20 units over a view of 17.8 x 10: its left border shows half a unit wide.
  const float left = -kWidth / 72.f - 0.5f;
  sheet->size = {30.f, 20.f};
  sheet->transform()->SetPosition({left + 15.f, 0.f, 0.f});
  const Color halfBlue = Color::Lerp(kBackground, kBlue, 0.5f);
  const Color halfRed = Color::Lerp(kBackground, kRed, 0.5f);
  for (const char* path : {"cells", "composed", "baked"}) {
    SCOPED_TRACE(path);
    PixelImage img = Frame();
    ExpectColorAt(img, {left + 0.75f, 0.f, 0.f}, halfBlue);
    ExpectColorAt(img, {left + 1.25f, 0.f, 0.f}, halfRed);
    ExpectColorAt(img, {0.f, 4.9f, 0.f}, halfRed);
  }
  EXPECT_EQ(render.renderer().slices().size(), 1u);
  EXPECT_EQ(render.renderer().slices().bytes(), std::size_t{kWidth} * kHeight * 4);

  sheet->size = {18.f, 10.4f};  // the view is most of it
  Frame();
  Frame();
  EXPECT_EQ(render.renderer().slices().bytes(),
            std::size_t{18 * 36} * 374 * 4 + std::size_t{kWidth} * kHeight * 4);
}

// SDL's scaled copy of a sprite reaching far past the target first scaled all of it into
// a buffer of its own; cut to the texels on screen, its edges still land where they
// did, mirrored or not.
TEST_F(HeadlessRenderTest, HugeScaledCopiesCutToTheScreenKeepTheirEdges) {
  // 30 x 30 px: the left 10 columns blue, the rest red.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect stripe{0, 0, 10, 30};
  SDL_FillRect(s, &stripe, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, (assets.dir() / "Art/stripe.png").c_str());
  SDL_FreeSurface(s);
  assets.WriteText("Art/stripe.sprite.json", R"({"pixelsPerUnit": 1})");
  SpriteRenderer* r = AddSprite("Art/stripe", {0.f, 0.f, 0.f});
  r->transform()->SetLocalScale({1.f / 0.75f, 1.f / 0.75f, 1.f});  // 40 units: 48 px a texel
  // Its left edge 2 units left of the view: the stripe ends 11.33 units in, 2.5 px
  // right of a pixel's edge.
  const float edge = -kWidth / 72.f - 2.f;
  r->transform()->SetPosition({edge + 20.f, 0.f, 0.f});
  Frame();
  PixelImage img = Frame();
  EXPECT_EQ(render.renderer().lastFrameStats().scaledCopies, 1);
  // A texel is 1.33 units: its colour holds a texel away from the smoothed boundary.
  const float boundary = edge + 40.f / 3.f;
  ExpectColorAt(img, {boundary - 1.4f, 0.f, 0.f}, kBlue);
  ExpectColorAt(img, {boundary + 1.4f, 0.f, 0.f}, kRed);
  ExpectColorAt(img, {edge + 2.1f, 4.9f, 0.f}, kBlue);
  const glm::ivec2 at = Pixel({boundary, 0.f, 0.f});
  const Color middle = img.AtScreen(at.x, at.y);
  EXPECT_GT(middle.r, 0.2f) << "the boundary moved: " << Describe(middle);
  EXPECT_GT(middle.b, 0.2f) << "the boundary moved: " << Describe(middle);

  r->flipX = true;  // the stripe on the right: 40 units to the left of the pivot
  r->transform()->SetPosition({-edge - 20.f, 0.f, 0.f});
  img = Frame();
  ExpectColorAt(img, {-boundary - 1.4f, 0.f, 0.f}, kRed);
  ExpectColorAt(img, {-boundary + 1.4f, 0.f, 0.f}, kBlue);
}

// SDL's rotating copy held the turned part and its bounding box while it drew: a large
// turn not yet baked is drawn as triangles. Twin sprites under a turning camera ask
// for each new turn twice in their frame; none is baked until the turn holds.
class FullHdRenderTest : public HeadlessRenderTest {
 protected:
  FullHdRenderTest() : HeadlessRenderTest(1920, 1080) {}
};

TEST_F(FullHdRenderTest, TurningCameraDrawsLargeTurnsAsTrianglesAndBakesNothing) {
  assets.WriteSolidPng("Art/ground.png", 100, 100, SDL_Color{255, 0, 0, 255});
  assets.WriteSquareSvg("Art/bar.svg", 200, 100, "#0000ff");
  SpriteRenderer* big = AddSprite("Art/ground", {0.f, 0.f, 0.f});
  big->transform()->SetLocalScale({30.f, 30.f, 1.f});
  big->sortingOrder = -1;
  AddSprite("Art/bar", {-3.f, 2.f, 0.f});
  AddSprite("Art/bar", {3.f, 2.f, 0.f});
  std::size_t bakedAtFirst = 0;  // the twins' first frame bakes their shared turn at once
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    camera->transform()->SetEulerAngles({0.f, 0.f, 20.f + 3.f * static_cast<float>(frame)});
    PixelImage img = Frame();
    if (frame == 0) {
      bakedAtFirst = render.renderer().bakedCopies().size();
      continue;  // the statistics are the last frame's
    }
    const Renderer::FrameStats& stats = render.renderer().lastFrameStats();
    EXPECT_EQ(stats.triangleDraws, 1);
    EXPECT_EQ(stats.rotatedCopies, 2);
    EXPECT_EQ(render.renderer().bakedCopies().size(), bakedAtFirst);
    ExpectColorAt(img, {0.f, 0.f, 0.f}, kRed);
    ExpectColorAt(img, {3.f, 2.f, 0.f}, kBlue);
  }
  Frame();  // held still: baked now
  PixelImage img = Frame();
  EXPECT_EQ(render.renderer().lastFrameStats().triangleDraws, 0);
  EXPECT_GT(render.renderer().bakedCopies().size(), bakedAtFirst);
  ExpectColorAt(img, {0.f, 0.f, 0.f}, kRed);
  ExpectColorAt(img, {-3.f, 2.f, 0.f}, kBlue);
}

TEST_F(HeadlessRenderTest, TransparencyBlendsWithTheBackground) {
  SpriteRenderer* r = AddSprite("Art/red", {0.f, 0.f, 0.f});
  r->color = Color(1.f, 1.f, 1.f, 0.5f);
  PixelImage img = Frame();
  ExpectColorAt(img, {0.f, 0.f, 0.f}, Color::Lerp(kBackground, kRed, 0.5f));
}

TEST_F(HeadlessRenderTest, MissingSpriteDrawsNothingOrAPlaceholderInDevelopment) {
  SpriteRenderer* r = AddSprite("Art/red", {0.f, 0.f, 0.f});
  r->sprite = nullptr;
  ExpectColorAt(Frame(), {0.f, 0.f, 0.f}, kBackground);
  render.set_developmentMode(true);
  ExpectColorAt(Frame(), {0.f, 0.f, 0.f}, Color(1.f, 0.f, 1.f));
}

TEST_F(HeadlessRenderTest, VectorSpritesRasteriseAgainWhenTheyGrowOnScreen) {
  SpriteRenderer* r = AddSprite("Art/red", {0.f, 0.f, 0.f});
  Frame();
  float before = render.renderer().textures().CachedScale(*r->sprite->source());
  EXPECT_NEAR(before, 0.36f, 0.01f);  // 36 px per unit for a 100 px per unit sprite: the drawn size
  camera->orthographicSize = 0.5f;    // ten times closer
  PixelImage img = Frame();
  float after = render.renderer().textures().CachedScale(*r->sprite->source());
  EXPECT_GE(after, 3.6f);
  EXPECT_EQ(img.AtScreen(kWidth / 2, kHeight / 2), Color(kRed));
  camera->orthographicSize = 0.6f;  // a little farther: the sharper texture stays
  Frame();
  EXPECT_EQ(render.renderer().textures().CachedScale(*r->sprite->source()), after);
}

class OverlayLayer : public Behaviour, public IRenderLayer {
 public:
  int key = 0;
  Color color = Color::White();
  Rect rect;
  Rect clip;
  int sortKey() const override { return key; }
  void Draw(Renderer& r) override {
    r.PushClipRect(clip);
    r.FillRect(rect, color);
    r.PopClipRect();
  }
};

TEST_F(HeadlessRenderTest, LayersDrawOverTheWorldInKeyOrderAndClip) {
  AddSprite("Art/red", {0.f, 0.f, 0.f});
  auto* top = GameObject::Create("Top")->AddComponent<OverlayLayer>();
  top->key = 10;
  top->color = kBlue;
  top->rect = {300, 160, 100, 100};
  top->clip = {320, 0, 640, 360};  // cuts the left 20 px away
  auto* under = GameObject::Create("Under")->AddComponent<OverlayLayer>();
  under->key = 1;
  under->color = Color::White();
  under->rect = {250, 150, 200, 100};
  under->clip = {0, 0, 640, 360};
  PixelImage img = Frame();
  EXPECT_EQ(img.AtScreen(330, 180), Color(kBlue));
  EXPECT_EQ(img.AtScreen(310, 180), Color::White());  // clipped out of the top layer
  EXPECT_EQ(img.AtScreen(260, 170), Color::White());
  top->gameObject()->SetActive(false);
  EXPECT_EQ(Frame().AtScreen(330, 180), Color::White());
}

TEST_F(HeadlessRenderTest, HalfTransparentFillsBlend) {
  auto* dim = GameObject::Create("Dim")->AddComponent<OverlayLayer>();
  dim->color = Color(0.f, 0.f, 0.f, 0.5f);
  dim->rect = {0, 0, 640, 360};
  dim->clip = {0, 0, 640, 360};
  Color c = Frame().AtScreen(10, 10);
  EXPECT_TRUE(Near(c, Color::Lerp(kBackground, Color::Black(), 0.5f))) << Describe(c);
}

TEST_F(HeadlessRenderTest, CameraRendersIntoATextureOfItsOwnSize) {
  AddSprite("Art/red", {0.f, 0.f, 0.f});
  PixelImage img = camera->RenderToTexture(100, 100);  // 10 px per unit
  ASSERT_EQ(img.width, 100);
  EXPECT_EQ(img.AtScreen(50, 50), Color(kRed));
  EXPECT_EQ(img.AtScreen(50, 57), Color(kBackground));
  EXPECT_EQ(camera->pixelWidth(), kWidth);  // back to the screen afterwards
}

// Counts pixels that differ from the background in a world-space box.
int InkIn(const PixelImage& img, const Camera& camera, glm::vec2 min, glm::vec2 max) {
  glm::vec3 a = camera.WorldToScreenPoint({min, 0.f}), b = camera.WorldToScreenPoint({max, 0.f});
  int count = 0;
  for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y));
       ++y) {
    for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x));
         ++x) {
      count += Near(img.AtScreen(x, y), kBackground, 0.1f) ? 0 : 1;
    }
  }
  return count;
}

class HeadlessTextTest : public HeadlessRenderTest {
 protected:
  void SetUp() override {
    if (!render.font().valid()) GTEST_SKIP() << "font missing";
    AddSprite("Art/red", {-4.f, 2.f, 0.f});
    GameObject* g = GameObject::Create("Label");
    g->transform()->SetPosition({0.f, -2.f, 0.f});
    text = g->AddComponent<TextMesh>();
    text->text = "Trick Path 你好，世界 <color=yellow>黄色</color>";
    text->fontSize = 100;
    text->characterSize = 0.08f;  // 0.8 units em
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
  }
  TextMesh* text = nullptr;
};

TEST_F(HeadlessTextTest, TextMeshDrawsChineseAndLatinAroundItsAnchor) {
  PixelImage img = Frame();
  Snapshot("text_mesh");
  // Ink on both sides of the anchor within a line's height, none far above it.
  EXPECT_GT(InkIn(img, *camera, {-4.f, -2.5f}, {0.f, -1.5f}), 50);
  EXPECT_GT(InkIn(img, *camera, {0.f, -2.5f}, {4.f, -1.5f}), 50);
  EXPECT_EQ(InkIn(img, *camera, {-4.f, -1.f}, {4.f, 0.f}), 0);
  // UpperLeft puts the whole block right of and below the position.
  text->anchor = TextAnchor::UpperLeft;
  img = Frame();
  EXPECT_EQ(InkIn(img, *camera, {-4.f, -2.5f}, {-0.05f, -1.5f}), 0);
  EXPECT_EQ(InkIn(img, *camera, {0.f, -1.95f}, {4.f, -1.f}), 0);
  EXPECT_GT(InkIn(img, *camera, {0.f, -2.8f}, {4.f, -2.f}), 50);
}

// A lost drawing context (WebGL in the browser) arrives as a render reset: every
// cached texture goes, and the next frame draws the same picture again.
TEST_F(HeadlessTextTest, ARenderResetDropsEveryCachedTextureAndTheNextFrameDrawsAgain) {
  const PixelImage before = Frame();
  Frame();  // sizes asked for twice are made now
  ASSERT_GT(render.renderer().cachedTextures(), 0u);
  for (Uint32 type : {Uint32{SDL_RENDER_TARGETS_RESET}, Uint32{SDL_RENDER_DEVICE_RESET}}) {
    SDL_Event reset{};
    reset.type = type;
    EXPECT_TRUE(render.HandleEvent(reset));
    EXPECT_EQ(render.renderer().cachedTextures(), 0u) << type;
    const PixelImage after = Frame();
    EXPECT_EQ(after.rgba, before.rgba) << type;
    EXPECT_GT(render.renderer().cachedTextures(), 0u) << type;
  }
}

TEST_F(HeadlessTextTest, TextTurnsWithAnUpsideDownCamera) {
  camera->transform()->SetEulerAngles({0.f, 0.f, 180.f});
  PixelImage img = Frame();
  Snapshot("text_mesh_upside_down");
  EXPECT_GT(InkIn(img, *camera, {-4.f, -2.5f}, {4.f, -1.5f}), 100);
  // The block's start ("Trick") lies on the screen's right now.
  glm::vec3 anchor = camera->WorldToScreenPoint({0.f, -2.f, 0.f});
  int right = 0, left = 0;
  for (int y = static_cast<int>(anchor.y) - 10; y < static_cast<int>(anchor.y) + 10; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Color c = img.AtScreen(x, y);
      bool yellow = c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
      if (yellow) (x > anchor.x ? right : left) += 1;
    }
  }
  EXPECT_GT(left, 0);  // the yellow end of the line
  EXPECT_EQ(right, 0);
}

}  // namespace
