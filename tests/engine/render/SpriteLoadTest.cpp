/*
 * Loads sprites from image files with optional JSON side files and checks size, pivot, border and
 * the errors logged. The first test feeds JSON straight to the settings parser; the others go
 * through Resources, using a fixture that supplies a temporary asset folder and captures error
 * lines. A bad side file must refuse the whole sprite, not fall back to defaults.
 */
#include <gtest/gtest.h>

#include "RenderTestAssets.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

struct SideFileCase {
  const char* name;
  const char* json;
  const char* errorMentions;  // null: valid
};

TEST(SpriteSettingsTest, ValidatesSideFiles) {
  const SideFileCase cases[] = {
      {"empty object takes defaults", "{}", nullptr},
      {"all keys", R"({"pixelsPerUnit": 50, "pivot": [0, 1], "border": [4, 4, 4, 4]})", nullptr},
      {"not an object", "[1, 2]", "expected an object"},
      {"zero ppu", R"({"pixelsPerUnit": 0})", "pixelsPerUnit"},
      {"ppu as text", R"({"pixelsPerUnit": "100"})", "pixelsPerUnit"},
      {"pivot of three", R"({"pivot": [0, 0, 0]})", "pivot"},
      {"border of two", R"({"border": [1, 2]})", "border"},
      {"negative border", R"({"border": [-1, 0, 0, 0]})", "negative"},
      {"border wider than image", R"({"border": [40, 0, 30, 0]})", "wider"},
      {"border taller than image", R"({"border": [0, 40, 0, 30]})", "taller"},
      {"unknown key", R"({"pivvot": [0, 0]})", "pivvot"},
  };
  for (const SideFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The image is taken as 64 x 64, so side borders of 40 and 30 add up to 70 and are refused as
    // wider than it; the same sum vertically is refused as taller.
    auto parsed =
        SpriteSettings::Parse(nlohmann::json::parse(c.json), "Art/door.sprite.json", error, 64, 64);
    if (!c.errorMentions) {
      EXPECT_TRUE(parsed.has_value()) << error;
    } else {
      EXPECT_FALSE(parsed.has_value());
      // The message must name the side file as well as the problem, so that an author can find it.
      EXPECT_NE(error.find("Art/door.sprite.json"), std::string::npos) << error;
      EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
  }
}

class SpriteLoadTest : public ::testing::Test {
 protected:
  SpriteLoadTest() {
    RegisterRenderTypes();
    // The callback captures this, so the destructor has to remove it before errors_ is destroyed.
    // Lines below error level are ignored, which lets the tests count errors exactly.
    listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors_.push_back(line);
    });
  }
  ~SpriteLoadTest() override { Log::RemoveListener(listener_); }

  test::RenderTestAssets assets_;
  std::vector<std::string> errors_;
  int listener_ = 0;
};

TEST_F(SpriteLoadTest, SvgWithSideFile) {
  assets_.WriteSquareSvg("Art/door.svg", 64, 128, "#ff0000");
  assets_.WriteText("Art/door.sprite.json",
                    R"({"pixelsPerUnit": 32, "pivot": [0.5, 0], "border": [8, 8, 8, 8]})");
  auto sprite = Resources::Load<Sprite>("Art/door");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->path(), "Art/door");
  EXPECT_EQ(sprite->rectSize(), glm::vec2(64, 128));
  // 64 x 128 pixels at 32 pixels per unit gives 2 x 4 units, while rectSize stays in pixels.
  EXPECT_EQ(sprite->size(), glm::vec2(2, 4));
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.f));
  EXPECT_TRUE(sprite->hasBorder());
  EXPECT_TRUE(sprite->source()->isVector());
  // Re-rasterising at twice the size gives twice the pixels.
  SDL_Surface* big = sprite->source()->Rasterize(2.f);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->w, 128);
  EXPECT_EQ(big->h, 256);
  // The caller owns the surface Rasterize returns and must free it.
  SDL_FreeSurface(big);
}

TEST_F(SpriteLoadTest, PngDefaults) {
  assets_.WriteSolidPng("Art/box.png", 50, 100, {0, 0, 255, 255});
  auto sprite = Resources::Load<Sprite>("Art/box");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->source()->isVector());
  // With no side file the defaults apply: 100 pixels per unit and a centred pivot, so 50 x 100
  // pixels become 0.5 x 1 units.
  EXPECT_EQ(sprite->pixelsPerUnit(), 100.f);
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(sprite->size(), glm::vec2(0.5f, 1.f));
}

TEST_F(SpriteLoadTest, MalformedSideFileRefusesTheSpriteNamingTheFile) {
  assets_.WriteSquareSvg("Art/bad.svg", 16, 16, "#ff0000");
  // Borders of 10 and 10 need 20 pixels, but the image is 16 wide.
  assets_.WriteText("Art/bad.sprite.json", R"({"border": [10, 0, 10, 0]})");
  EXPECT_FALSE(Resources::Load<Sprite>("Art/bad"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Art/bad.sprite.json"), std::string::npos) << errors_[0];
  assets_.WriteText("Art/bad.sprite.json", "{ not json");
  // The same path is read again after the failure, so the rewritten side file produces a second
  // error.
  EXPECT_FALSE(Resources::Load<Sprite>("Art/bad"));
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[1].find("Art/bad.sprite.json"), std::string::npos) << errors_[1];
}

TEST_F(SpriteLoadTest, MissingSpriteIsLoggedOnceWithItsPath) {
  EXPECT_FALSE(Resources::Load<Sprite>("Art/nowhere_to_be_found"));
  EXPECT_FALSE(Resources::Load<Sprite>("Art/nowhere_to_be_found"));
  // The second request also returns null but adds no line, unlike a malformed side file, which is
  // reported on each load above.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Art/nowhere_to_be_found"), std::string::npos);
}

}  // namespace
