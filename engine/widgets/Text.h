#pragma once
// A UI text: rich text (<b>, <i>, <size=N>, <color=...>), wrapping at the
// rectangle's width, one of nine anchors inside the rectangle (which also sets the
// line alignment), line spacing, best fit between resizeTextMinSize and
// resizeTextMaxSize. Sizes are canvas units (fontSize is the em height); the layout
// is done in screen pixels so glyphs are rasterised at the size they show.
// Drawn with the render system's font (the default CJK-capable font without one).
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextEnums.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutMemo.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextOverflow.h"

namespace engine {

class TypeRegistry;

class Text : public Graphic {
 public:
  static void RegisterType(TypeRegistry& registry);

  Text() { color = Color::FromBytes(50, 50, 50); }

  std::string text;
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;  // canvas units
  int resizeTextMaxSize = 40;
  float lineSpacing = 1.f;  // multiple of the line height

  // Caret drawn by an editing InputField: byte offset into `text`, or -1 for none.
  int caretIndex = -1;
  Color caretColor = Color::FromBytes(50, 50, 50);
  float caretWidth = 1.f;  // canvas units

  void set_text(const std::string& value) { text = value; }
  void DrawGraphic(Renderer& renderer, float groupAlpha) override;

  // The layout at the current screen scale (pixels), as drawn.
  TextLayout BuildLayout(Font& font) const;
  // What BuildLayout lays out.
  TextLayoutSettings LayoutSettings() const;
  // Screen pixels per canvas unit along the element's x axis.
  float PixelScale() const;
  static Font& DrawingFont();

 private:
  mutable TextLayoutMemo layoutMemo_;
  void DrawCaret(Renderer& renderer, const TextLayout& layout, Font& font, glm::vec2 topLeft,
                 glm::vec2 unitX, glm::vec2 unitDown, float groupAlpha) const;
};

}  // namespace engine
