/*
 * Draws world text by measuring how large a local unit appears through the camera, laying the text
 * out at that pixel size and mapping layout pixels back onto the object's projected axes. The
 * member memo keeps the layout between draws, so moving the object without changing its size on
 * screen need not lay it out again.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Zero or a negative fontSize takes the default: 13 * 1 * 0.1 = 1.3 units.
float TextMesh::EmHeight() const {
  int size = fontSize > 0 ? fontSize : kDefaultFontSize;
  return static_cast<float>(size) * characterSize * 0.1f;
}

void TextMesh::Draw(Renderer& renderer, const Camera& camera) {
  if (text.empty()) return;
  Transform* t = transform();
  std::shared_ptr<Font> f = font ? font : Font::Default();
  // Screen vectors of one local unit along x and down, to find the size on screen.
  glm::vec2 origin(camera.WorldToScreenPoint(t->TransformPoint({0.f, 0.f, 0.f})));
  glm::vec2 localX =
      glm::vec2(camera.WorldToScreenPoint(t->TransformPoint({1.f, 0.f, 0.f}))) - origin;
  glm::vec2 localDown =
      glm::vec2(camera.WorldToScreenPoint(t->TransformPoint({0.f, -1.f, 0.f}))) - origin;
  float em = EmHeight();
  float screenEm = em * glm::length(localDown);
  // Skips text under half a pixel high, and an em of zero or less.
  if (screenEm < 0.5f || em <= 0.f) return;

  // Rasterise at the on-screen size, then map layout pixels back to local units.
  TextLayoutSettings s;
  s.text = text;
  s.fontSize = std::clamp(screenEm, 1.f, static_cast<float>(Font::kMaxSize));
  s.style = fontStyle;
  s.richText = richText;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  const TextLayout& layout = layoutMemo_.Get(s, *f);
  // Divides by the size really used, which is rounded and capped, so the world height holds: an em
  // of 1 laid out at 20 pixels gives 0.05 units per pixel.
  float unitsPerPixel = em / static_cast<float>(layout.fontSize());
  glm::vec2 size = layout.size() * unitsPerPixel;
  // Here y points up, hence the minus before localDown below. A MiddleCenter block of 4 by 2
  // starts at (-2, 1).
  glm::vec2 topLeftLocal{-AnchorX(anchor) * size.x, AnchorYFromTop(anchor) * size.y};
  glm::vec2 topLeft = origin + topLeftLocal.x * localX - topLeftLocal.y * localDown;
  renderer.DrawText(layout, *f, topLeft, localX * unitsPerPixel, localDown * unitsPerPixel, color);
}

void TextMesh::RegisterType(TypeRegistry& registry) {
  registry.Register<TextMesh, WorldRenderer>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("fontStyle", &TextMesh::fontStyle)
      .Field("richText", &TextMesh::richText)
      .Field("color", &TextMesh::color)
      .Method("set_text", &TextMesh::set_text);
}

}  // namespace engine
