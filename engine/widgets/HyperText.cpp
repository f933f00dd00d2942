/*
 * Keeps link ranges over a plain text, draws that text with colour tags spliced in, and finds the
 * link under a screen point. Drawing, area and click calls first go through
 * RefreshLinksIfTextChanged, which rebuilds the ranges when the text differs from the one last
 * linked. The tags exist only inside WithDecoratedText, which swaps the tagged string into the
 * base class's fields for one call. Ranges are byte offsets into the plain text, so code that
 * applies them must run outside that swap.
 */
#include "engine/widgets/HyperText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {

namespace {

// Channels are rounded and clamped so that each fits two hex digits: 0.5 becomes 128, written 80.
std::string ColorTag(Color c) {
  auto byte = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.f)), 0, 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(c.r), byte(c.g), byte(c.b),
                     byte(c.a));
}

// Solves point = origin + u * axisX + v * axisY; the point is inside when both lie in 0..1, edges
// included. This also holds for rotated or skewed areas.
bool Contains(const Parallelogram& p, glm::vec2 point) {
  const glm::vec2 d = point - p.origin;
  const float det = p.axisX.x * p.axisY.y - p.axisX.y * p.axisY.x;
  if (std::abs(det) < 1e-6f) return false;
  const float u = (d.x * p.axisY.y - d.y * p.axisY.x) / det;
  const float v = (p.axisX.x * d.y - p.axisX.y * d.x) / det;
  return u >= 0.f && u <= 1.f && v >= 0.f && v <= 1.f;
}

}  // namespace

// Order and overlap are not checked here; the refresh settles them once AddListeners returns.
bool HyperText::AddLink(int start, int length, Color linkColor, LinkCallback onClick) {
  if (start < 0 || length <= 0 || !onClick) return false;
  const auto from = static_cast<std::size_t>(start), count = static_cast<std::size_t>(length);
  if (from + count > text.size()) return false;
  links_.push_back({from, count, linkColor, std::move(onClick)});
  return true;
}

const std::vector<HyperText::Link>& HyperText::links() {
  RefreshLinksIfTextChanged();
  return links_;
}

std::string HyperText::LinkWords(std::size_t link) const {
  if (link >= links_.size()) return "";
  return text.substr(links_[link].start, links_[link].length);
}

void HyperText::RefreshLinksIfTextChanged() {
  // The flag tells "not linked yet" from "linked while empty", since linkedText_ starts out empty
  // too.
  if (linked_ && linkedText_ == text) return;
  // Both are set before AddListeners, so a subclass that calls links() from the hook returns at
  // once instead of recursing.
  linked_ = true;
  linkedText_ = text;
  links_.clear();
  AddListeners();
  // Overlapping ranges would nest colour tags: the earlier registration keeps its span.
  std::sort(links_.begin(), links_.end(),
            [](const Link& a, const Link& b) { return a.start < b.start; });
  // With ranges sorted by start, one survives only if it begins at or after the end of the last
  // kept: of [0, 5), [3, 8) and [5, 9) the first and third stay.
  std::vector<Link> kept;
  for (Link& l : links_) {
    if (kept.empty() || l.start >= kept.back().start + kept.back().length)
      kept.push_back(std::move(l));
  }
  links_ = std::move(kept);
}

std::string HyperText::DecoratedText() const {
  std::string out;
  std::size_t at = 0;
  for (const Link& l : links_) {
    // Needs sorted, non-overlapping ranges, or the unsigned l.start - at would wrap. "see docs
    // now" with a link at 4, length 4, becomes "see ", tag, "docs", closing tag, " now".
    out.append(text, at, l.start - at);
    out += ColorTag(l.color);
    out.append(text, l.start, l.length);
    out += "</color>";
    at = l.start + l.length;
  }
  out.append(text, at, std::string::npos);
  return out;
}

// Refresh the links before calling this, not inside `work`: the tagged string would look like a
// changed text and rebuild the ranges against it. richText is forced on because the tags must be
// read as markup.
template <typename Work>
void HyperText::WithDecoratedText(Work work) {
  const std::string plain = text;
  const bool rich = richText;
  text = DecoratedText();
  richText = true;
  work();
  text = plain;
  richText = rich;
}

void HyperText::DrawGraphic(Renderer& renderer, float groupAlpha) {
  RefreshLinksIfTextChanged();
  // Without links the text keeps its own richText setting.
  if (links_.empty()) return Text::DrawGraphic(renderer, groupAlpha);
  WithDecoratedText([&] { Text::DrawGraphic(renderer, groupAlpha); });
}

std::vector<HyperText::LinkArea> HyperText::LinkAreas() {
  RefreshLinksIfTextChanged();
  std::vector<LinkArea> areas;
  RectTransform* rt = rectTransform();
  if (!rt || links_.empty()) return areas;
  Font& font = DrawingFont();
  TextLayout layout;
  WithDecoratedText([&] { layout = BuildLayout(font); });

  const Parallelogram quad = UiGeometry::ScreenQuad(*rt);
  // A collapsed rectangle has no direction to normalize, so fixed screen axes stand in.
  const glm::vec2 unitX =
      glm::length(quad.axisX) > 0.f ? glm::normalize(quad.axisX) : glm::vec2(1.f, 0.f);
  const glm::vec2 unitDown =
      glm::length(quad.axisY) > 0.f ? -glm::normalize(quad.axisY) : glm::vec2(0.f, -1.f);
  // Free height above and below the lines; a share of 0.5 with 100 pixels of height and 40 of text
  // moves the top down by 30.
  const float slack = glm::length(quad.axisY) - layout.size().y;
  const glm::vec2 topLeft = quad.At(0.f, 1.f) + unitDown * (slack * AnchorYFromTop(alignment));

  // Pieces are substrings of the plain text in order; find each one's byte span.
  std::size_t cursor = 0;
  for (const TextPiece& piece : layout.pieces()) {
    // Searching from the end of the previous piece gives repeated words their own place: in "go
    // go" the second piece is found at 3, not 0.
    const std::size_t start = text.find(piece.text, cursor);
    if (start == std::string::npos) continue;
    const std::size_t end = start + piece.text.size();
    cursor = end;
    for (std::size_t i = 0; i < links_.size(); ++i) {
      // The overlap of piece and link: a piece over [4, 10) and a link over [8, 14) share [8, 10).
      const std::size_t from = std::max(start, links_[i].start);
      const std::size_t to = std::min(end, links_[i].start + links_[i].length);
      if (from >= to) continue;
      // Both edges are measured from the start of the piece, in its own size and style, so x1
      // includes the words before the link.
      const float x0 =
          piece.position.x +
          static_cast<float>(
              font.Measure(text.substr(start, from - start), piece.pixelSize, piece.style).x);
      const float x1 =
          piece.position.x +
          static_cast<float>(
              font.Measure(text.substr(start, to - start), piece.pixelSize, piece.style).x);
      // Layout y runs down, so adding the piece's height reaches its bottom edge; the area's y
      // axis then points back up.
      const glm::vec2 bottomLeft =
          topLeft + x0 * unitX + (piece.position.y + piece.size.y) * unitDown;
      areas.push_back({i, {bottomLeft, unitX * (x1 - x0), -unitDown * piece.size.y}});
    }
  }
  return areas;
}

bool HyperText::ClickAt(glm::vec2 screenPoint) {
  for (const LinkArea& a : LinkAreas()) {
    if (!Contains(a.area, screenPoint)) continue;
    LinkCallback callback = links_[a.link].onClick;  // the callback may change the text
    // LinkWords copies the words out before the callback runs, and the loop ends right after it,
    // so stale areas are not used.
    callback(LinkWords(a.link));
    return true;
  }
  return false;
}

bool HyperText::TakesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up ||
         type == PointerEventType::Click;
}

void HyperText::OnPointerClick(PointerEventData& e) { ClickAt(e.position); }

void HyperText::OnDestroy() {
  // The hook runs while the links still exist, so a subclass can look at them during clean-up.
  RemoveListeners();
  links_.clear();
}

void HyperText::RegisterType(TypeRegistry& registry) {
  registry.Register<HyperText, Text>("HyperText");
}

}  // namespace engine
