#pragma once
// Text in the world at its object's transform. Scale: the em height in world units is
// fontSize * characterSize / 10 (fontSize 0 means 13), so fontSize 100 with
// characterSize 0.1 is one world unit, and so is fontSize 10 with characterSize 1.
// Glyphs are rasterised at the size they cover on screen. `anchor` picks the point
// of the text block at the object's position; `alignment` lines up the lines.
#include <memory>
#include <string>

#include "engine/object/Color.h"
#include "engine/render/Font.h"
#include "engine/render/TextEnums.h"
#include "engine/render/TextLayoutMemo.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class TypeRegistry;

class TextMesh : public WorldRenderer {
 public:
  static void RegisterType(TypeRegistry& registry);

  static constexpr int kDefaultFontSize = 13;

  std::string text;
  int fontSize = 0;
  float characterSize = 1.f;
  float lineSpacing = 1.f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  Color color = Color::White();
  std::shared_ptr<Font> font;  // null: Font::Default()

  // Em height in world units (before the transform's scale).
  float EmHeight() const;
  void set_text(const std::string& value) { text = value; }

  void Draw(Renderer& renderer, const Camera& camera) override;

 private:
  TextLayoutMemo layoutMemo_;
};

}  // namespace engine
