/*
 * Sets component fields from plain strings through the type registry, the way data would, and
 * checks the resulting values. RegisterRenderTypes runs before the lookups by name, and the
 * temporary asset folder is filled before the sprite field is loaded. Components are created by
 * type name and attached to a new object, then each named field parses its text, with FieldFeeder
 * resolving assets and collecting complaints.
 */
#include <gtest/gtest.h>

#include "RenderTestAssets.h"
#include "engine/kernel/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Just enough of a data loader to feed single fields.
class FieldFeeder : public FieldLoadContext {
 public:
  void Error(const std::string& detail) override { errors.push_back(detail); }
  void PushIndex(std::size_t) override {}
  void PopIndex() override {}
  void RequestReference(const std::string&, const std::string&, Assign) override {}
  // A failed load is both recorded and returned as null, so a missing asset shows up in the error
  // count as well as in the field.
  std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override {
    auto asset = Resources::LoadUntyped(type, path);
    if (!asset) errors.push_back("missing asset " + path);
    return asset;
  }
  std::vector<std::string> errors;
};

TEST(RenderTypesTest, DataFieldsLoadThroughTheRegistry) {
  RegisterRenderTypes();
  test::RenderTestAssets assets;
  assets.WriteSquareSvg("Art/switch.svg", 40, 20, "#00ff00");
  Engine engine;
  auto& registry = TypeRegistry::Instance();
  const TypeInfo* spriteType = registry.Find("SpriteRenderer");
  ASSERT_TRUE(spriteType);
  auto* spriteComponent = GameObject::Create("S")->AddComponent(registry.Create("SpriteRenderer"));
  FieldFeeder feeder;
  spriteType->FindField("sprite")->load(*spriteComponent, "Art/switch", feeder);
  spriteType->FindField("drawMode")->load(*spriteComponent, "Sliced", feeder);
  spriteType->FindField("sortingLayerName")->load(*spriteComponent, "Front", feeder);
  auto& renderer = static_cast<SpriteRenderer&>(*spriteComponent);
  ASSERT_TRUE(renderer.sprite);
  // 40 x 20 pixels at 100 pixels per unit gives 0.4 x 0.2 units.
  EXPECT_EQ(renderer.sprite->size(), glm::vec2(0.4f, 0.2f));
  EXPECT_EQ(renderer.drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer.sortingLayerName, "Front");
  EXPECT_EQ(spriteType->FindField("sprite")->save(*spriteComponent), "Art/switch");

  const TypeInfo* textType = registry.Find("TextMesh");
  ASSERT_TRUE(textType);
  auto* textMesh = GameObject::Create("T")->AddComponent(registry.Create("TextMesh"));
  textType->FindField("anchor")->load(*textMesh, "LowerRight", feeder);
  textType->FindField("anchor")->load(*textMesh, "Bottom", feeder);  // refused, value kept
  EXPECT_EQ(static_cast<TextMesh&>(*textMesh).anchor, TextAnchor::LowerRight);
  // The feeder is shared by both components, so exactly one error also shows that the sprite, draw
  // mode and layer loads raised none.
  ASSERT_EQ(feeder.errors.size(), 1u);
  EXPECT_NE(feeder.errors[0].find("Bottom"), std::string::npos);
  EXPECT_TRUE(textType->FindMethod("set_text"));
  EXPECT_TRUE(registry.Find("Camera"));
}

}  // namespace
