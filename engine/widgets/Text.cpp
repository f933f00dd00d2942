/*
 * Lays out and draws a text element in screen pixels. LayoutSettings converts canvas-unit sizes
 * with PixelScale, the layout memo turns those settings into positioned pieces, and DrawGraphic
 * places the block in the element's screen quad by its vertical anchor, clipping it when it is too
 * tall. DrawCaret then finds the caret's byte offset among the same pieces, so text and caret
 * share one origin and one pair of axes.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {

namespace {

// <size=N> is in canvas units like fontSize; the layout works in screen pixels.
std::string ScaleSizeTags(const std::string& text, float scale) {
  static constexpr std::string_view kTag = "<size=";
  std::string out;
  std::size_t at = 0;
  while (true) {
    std::size_t tag = text.find(kTag, at);
    if (tag == std::string::npos) break;
    std::size_t digits = tag + kTag.size(), end = digits;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    out.append(text, at, digits - at);
    if (end > digits && end < text.size() && text[end] == '>') {
      // At most six digits are parsed, which keeps std::stoi within int range; the remaining
      // digits are dropped. With scale 1.5, <size=20> becomes <size=30>, and the result is never
      // below 1.
      int n = std::stoi(text.substr(digits, std::min<std::size_t>(end - digits, 6)));
      out += std::to_string(std::max(1, static_cast<int>(std::lround(n * scale))));
      at = end;
    } else {
      // Not a well-formed size tag: the prefix is already copied, and the search resumes right
      // after it, leaving the rest unchanged.
      at = digits;
    }
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace

Font& Text::DrawingFont() {
  if (RenderSystem* rs = RenderSystem::Find(); rs && rs->ok()) return rs->font();
  static std::shared_ptr<Font> fallback = Font::Default();
  return *fallback;
}

// Measures how long a one-unit step along local x is on screen, so parent scales count and
// rotation does not alter the result. A missing rectangle or a zero length gives 1, which keeps
// font sizes from collapsing to 0.
float Text::PixelScale() const {
  RectTransform* rt = rectTransform();
  if (!rt) return 1.f;
  glm::vec3 a = rt->TransformPoint({0.f, 0.f, 0.f});
  glm::vec3 b = rt->TransformPoint({1.f, 0.f, 0.f});
  float s = glm::length(glm::vec2(b - a));
  return s > 0.f ? s : 1.f;
}

TextLayout Text::BuildLayout(Font& font) const { return layoutMemo_.Get(LayoutSettings(), font); }

TextLayoutSettings Text::LayoutSettings() const {
  RectTransform* rt = rectTransform();
  const float scale = PixelScale();
  const glm::vec2 box = rt ? rt->rect().size() * scale : glm::vec2(0.f);
  TextLayoutSettings s;
  s.text = richText && scale != 1.f ? ScaleSizeTags(text, scale) : text;
  s.fontSize = fontSize * scale;
  s.style = fontStyle;
  s.richText = richText;
  s.alignment = AlignmentOf(alignment);
  s.lineSpacing = lineSpacing;
  s.box = {std::max(box.x, 0.f), std::max(box.y, 0.f)};
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.bestFit = resizeTextForBestFit;
  s.minSize = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * scale)));
  // The upper limit is raised to the lower one when needed, so the best-fit range is never
  // inverted. At scale 1.5 the default limits 10 and 40 become 15 and 60.
  s.maxSize = std::max(s.minSize, static_cast<int>(std::lround(resizeTextMaxSize * scale)));
  return s;
}

void Text::DrawGraphic(Renderer& renderer, float groupAlpha) {
  RectTransform* rt = rectTransform();
  // An empty text still goes on when it has a caret, so an empty input field shows one.
  if (!rt || (text.empty() && caretIndex < 0)) return;
  Font& font = DrawingFont();
  const TextLayout& layout = layoutMemo_.Get(LayoutSettings(), font);
  const Parallelogram quad = UiGeometry::ScreenQuad(*rt);
  // The text runs along the element's own edges, so it turns with the rectangle. A zero-length
  // edge cannot be normalised, so the upright screen axes stand in for it.
  const glm::vec2 unitX =
      glm::length(quad.axisX) > 0.f ? glm::normalize(quad.axisX) : glm::vec2(1.f, 0.f);
  const glm::vec2 unitDown =
      glm::length(quad.axisY) > 0.f ? -glm::normalize(quad.axisY) : glm::vec2(0.f, -1.f);
  // Free height left by the block, negative when it overflows. With a 100 pixel quad and a 40
  // pixel layout, slack is 60, and an anchor factor of 0.5 moves the block 30 down.
  const float slack = glm::length(quad.axisY) - layout.size().y;
  const glm::vec2 topLeft = quad.At(0.f, 1.f) + unitDown * (slack * AnchorYFromTop(alignment));

  const bool clip = verticalOverflow == VerticalWrapMode::Truncate && slack < 0.f;
  // The clip is the axis-aligned box around the quad, so on a rotated element it is larger than
  // the rectangle itself. It covers the caret too and must be popped after both draws.
  if (clip) renderer.PushClipRect(UiGeometry::ScreenBounds(*rt));
  renderer.DrawText(layout, font, topLeft, unitX, unitDown, DrawColor(groupAlpha));
  if (caretIndex >= 0) DrawCaret(renderer, layout, font, topLeft, unitX, unitDown, groupAlpha);
  if (clip) renderer.PopClipRect();
}

void Text::DrawCaret(Renderer& renderer, const TextLayout& layout, Font& font, glm::vec2 topLeft,
                     glm::vec2 unitX, glm::vec2 unitDown, float groupAlpha) const {
  const std::size_t caret =
      std::min<std::size_t>(static_cast<std::size_t>(caretIndex), text.size());
  const float scale = PixelScale();
  glm::vec2 at{0.f, 0.f};
  float height =
      static_cast<float>(font.LineHeight(static_cast<int>(std::lround(fontSize * scale))));
  if (layout.pieces().empty()) {
    at.x = layout.size().x * static_cast<float>(static_cast<int>(AlignmentOf(alignment))) * 0.5f;
  } else {
    // Pieces are the text's substrings in order (input fields draw without markup).
    std::size_t cursor = 0;
    const TextPiece* last = &layout.pieces().front();
    for (const TextPiece& piece : layout.pieces()) {
      std::size_t start = text.find(piece.text, cursor);
      if (start == std::string::npos) continue;
      last = &piece;
      std::size_t end = start + piece.text.size();
      // Taking the first piece that ends at or after the caret puts a boundary offset at the end
      // of the earlier piece. For pieces "ab" and "cd" from "ab cd", offset 2 lands after "b" and
      // offset 3 before "c". An offset in a gap between pieces snaps to the start of the next one.
      if (caret <= end) {
        std::size_t from = std::min(caret, end) < start ? start : caret;
        at = piece.position +
             glm::vec2(
                 font.Measure(text.substr(start, from - start), piece.pixelSize, piece.style).x,
                 0.f);
        height = piece.size.y;
        // npos marks the caret as placed; any other value after the loop means it lies past the
        // matched pieces, and it goes after the last of them.
        cursor = std::string::npos;
        break;
      }
      cursor = end;
    }
    if (cursor != std::string::npos) {
      at = last->position + glm::vec2(last->size.x, 0.f);
      height = last->size.y;
    }
  }
  // The origin is the caret's bottom end, one height below the line top, because the
  // parallelogram's second edge points back up.
  const glm::vec2 origin = topLeft + at.x * unitX + (at.y + height) * unitDown;
  Color c = caretColor;
  c.a *= groupAlpha;
  renderer.FillParallelogram(
      {origin, unitX * std::max(1.f, caretWidth * scale), -unitDown * height}, c);
}

void Text::RegisterType(TypeRegistry& registry) {
  registry.Register<Text, Graphic>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Method("set_text", &Text::set_text);
}

}  // namespace engine
