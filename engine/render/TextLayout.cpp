/*
 * Turns text settings into placed pieces. TextLayout::Build parses the text into runs once, then
 * gives each size it tries a fresh Builder, which first breaks the runs into lines of units and
 * then places those lines. Placing needs the finished lines, since heights, widths and alignment
 * come from whole lines. The broken-word flag set while breaking travels with the layout, and best
 * fit uses it to reject a size. The two queries at the end inspect only finished pieces, using the
 * same character classes as the wrapping.
 */
#include "engine/render/TextLayout.h"

// Lines are filled greedily with break units: a word, a run of spaces, or a single
// CJK character (Chinese has no spaces, so any two of its characters may part).
// Consecutive units of one run on a line are merged into one piece and measured
// together, so kerning inside a piece is right; across pieces it is ignored.
// Closing punctuation (，。！」 and the like) never starts a wrapped line and opening
// brackets never end one: the character before it goes down with it. A number stays
// with the Han character after it (第12关, 剩3次), as a Chinese reader counts them one word.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string_view>

#include "engine/render/RichText.h"

namespace engine {
namespace {

// Reads the sequence length from the lead byte, so 0xE4 gives 3. A stray continuation byte or
// invalid lead counts as 1, which keeps the loops that step by this length moving forward.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

char32_t DecodeAt(const std::string& s, std::size_t i, std::size_t len) {
  auto b = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]));
  };
  // A sequence cut off by the end of the string becomes U+FFFD instead of reading past it.
  if (i + len > s.size()) return 0xFFFD;
  switch (len) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// Wider than Han: the ranges also take in kana, Hangul, CJK punctuation and full-width forms, so
// each of those is a break unit of its own.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsOneOf(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

// May not begin a line.
bool IsClosing(char32_t c) {
  return IsOneOf(c,
                 U"，。！？、；：」』）】》〉〕］｝〗’”…‥·・～ー々ぁぃぅぇぉっゃゅょァィゥェォッャ"
                 U"ュョ．,.!?;:)]}%");
}

// May not end a line.
bool IsOpening(char32_t c) { return IsOneOf(c, U"「『（【《〈〔［｛〖‘“([{"); }

// Ideographs only. Kana, Hangul and punctuation are left out, so a number may be parted from them.
bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

// Gives 0 for an empty string, a value that belongs to none of the character classes.
char32_t FirstChar(const std::string& s) {
  return s.empty() ? 0 : DecodeAt(s, 0, Utf8Length(static_cast<unsigned char>(s[0])));
}

char32_t LastChar(const std::string& s) {
  if (s.empty()) return 0;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte of the last character.
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return DecodeAt(s, i, s.size() - i);
}

struct Unit {
  std::size_t run = 0;
  std::string text;
  bool isSpace = false;
};

// Cuts one run into units, so a unit never spans two styles. For example "ab 第12关" becomes "ab", "
// ", "第", "12", "关".
std::vector<Unit> SplitIntoUnits(const std::vector<TextRun>& runs, std::size_t runIndex) {
  std::vector<Unit> units;
  const std::string& text = runs[runIndex].text;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t len = Utf8Length(static_cast<unsigned char>(text[i]));
    char32_t codePoint = DecodeAt(text, i, len);
    bool isSpace = codePoint == ' ' || codePoint == '\t';
    bool isCjk = IsCjk(codePoint);
    // Looking at the first character of the previous unit is enough, because a CJK character is
    // never joined with anything and so a unit cannot mix the two kinds.
    bool joins = !units.empty() && !isCjk && units.back().isSpace == isSpace &&
                 !units.back().text.empty() &&
                 !IsCjk(DecodeAt(units.back().text, 0,
                                 Utf8Length(static_cast<unsigned char>(units.back().text[0]))));
    if (joins) {
      units.back().text.append(text, i, len);
    } else {
      units.push_back({runIndex, text.substr(i, len), isSpace});
    }
    i += len;
  }
  return units;
}

struct LineUnits {
  std::vector<Unit> units;
};

class Builder {
 public:
  Builder(const TextLayoutSettings& settings, Font& font, const std::vector<TextRun>& runs,
          int baseSize)
      : settings_(settings), font_(font), runs_(runs), baseSize_(baseSize) {
    // Ratio of the size being tried to the requested one. With fontSize 40 and a trial at 20 it is
    // 0.5, so a run with size 30 is laid out at 15.
    scale_ = settings.fontSize > 0.f ? static_cast<float>(baseSize) / settings.fontSize : 1.f;
  }

  TextLayout Build() {
    BreakLines();
    return Place();
  }

 private:
  int SizeOf(std::size_t run) const {
    const TextRun& r = runs_[run];
    int size = r.size ? static_cast<int>(std::lround(*r.size * scale_)) : baseSize_;
    return std::clamp(size, Font::kMinSize, Font::kMaxSize);
  }
  FontStyle StyleOf(std::size_t run) const { return settings_.style | runs_[run].style; }
  float Width(const Unit& u) const {
    return static_cast<float>(font_.Measure(u.text, SizeOf(u.run), StyleOf(u.run)).x);
  }
  bool Wraps() const { return settings_.wrap && settings_.box.x > 0.f; }

  // Keeps x as the summed width of the units on the current line. One line exists from the start,
  // so lines_.back() is valid even for text without runs.
  void BreakLines() {
    lines_.emplace_back();
    float x = 0.f;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
      // A line-break run adds no units, so two in a row leave an empty line between them.
      if (runs_[r].lineBreak) {
        lines_.emplace_back();
        x = 0.f;
        continue;
      }
      for (Unit& u : SplitIntoUnits(runs_, r)) {
        float w = Width(u);
        bool lineEmpty = lines_.back().units.empty();
        // Spaces never cause a wrap; they may hang over the edge and are trimmed in Place. An
        // empty line is not wrapped either, as that would only leave a blank line behind.
        if (Wraps() && !u.isSpace && !lineEmpty && x + w > settings_.box.x) {
          x = WrapBefore(FirstChar(u.text));
          // Asked again because WrapBefore may have carried units down, in which case the new line
          // is not empty.
          lineEmpty = lines_.back().units.empty();
        }
        // The first line keeps its leading spaces; lines after it lose them, including those
        // opened by a line break.
        if (u.isSpace && lineEmpty && lines_.size() > 1 && Wraps())
          continue;  // no leading space on wrapped lines
        if (Wraps() && lineEmpty && w > settings_.box.x) {
          x = AddByCharacters(u);
          continue;
        }
        lines_.back().units.push_back(std::move(u));
        x += w;
      }
    }
  }

  // Opens a new line for a unit starting with `next`, carrying down the units that
  // may not stay behind: before closing punctuation the last unit, and any opening
  // bracket at the end. The old line keeps at least one unit. Returns the new x.
  float WrapBefore(char32_t next) {
    std::vector<Unit>& old = lines_.back().units;
    std::size_t keep = old.size();
    // Stops at one remaining unit, so the old line is never emptied, and at a space, where the
    // line may part anyway.
    auto canCarry = [&] { return keep > 1 && !old[keep - 1].isSpace; };
    // Takes down a whole chain of closing marks with the character before it. With 你, 好, 」 on the
    // line and 。 next, both 」 and 好 move and 你 stays.
    if (IsClosing(next)) {
      while (canCarry()) {
        --keep;
        if (!IsClosing(FirstChar(old[keep].text))) break;
      }
    }
    const char32_t starts =
        keep < old.size() ? FirstChar(old[keep].text) : next;  // the new line's first character
    // This comes before the bracket loop because a carried number can expose a bracket. With 看, 「,
    // 12 on the line and 关 next, 12 goes down first and then 「 follows it.
    if (IsHan(starts) && canCarry() && IsDigit(LastChar(old[keep - 1].text))) --keep;
    while (canCarry() && IsOpening(LastChar(old[keep - 1].text))) --keep;
    // The units must be moved out and the old line shortened before lines_ grows, since
    // emplace_back may reallocate and leave `old` dangling.
    std::vector<Unit> carried(
        std::make_move_iterator(old.begin() + static_cast<std::ptrdiff_t>(keep)),
        std::make_move_iterator(old.end()));
    old.resize(keep);
    lines_.emplace_back();
    float x = 0.f;
    for (Unit& c : carried) {
      x += Width(c);
      lines_.back().units.push_back(std::move(c));
    }
    return x;
  }

  // A word wider than the whole line: break it between characters.
  float AddByCharacters(const Unit& word) {
    // Best fit rejects a size at which this was set.
    brokeWord_ = true;
    // Starts at zero because the caller comes here only when the current line is empty.
    float x = 0.f;
    std::size_t i = 0;
    while (i < word.text.size()) {
      std::size_t len = Utf8Length(static_cast<unsigned char>(word.text[i]));
      Unit character{word.run, word.text.substr(i, len), false};
      float w = Width(character);
      // The x > 0 test lets each line take at least one character, even one wider than the box.
      // With a box of 25 and characters 10 wide, "abcde" becomes ab, cd, e and 10 is returned.
      if (x > 0.f && x + w > settings_.box.x) {
        lines_.emplace_back();
        x = 0.f;
      }
      lines_.back().units.push_back(std::move(character));
      x += w;
      i += len;
    }
    return x;
  }

  // Works in two passes: the first measures pieces and stacks the lines, the second shifts them
  // sideways, which needs the widest line when the box has no width.
  TextLayout Place() {
    std::vector<TextPiece> pieces;
    std::vector<std::size_t> lineEnds;
    float y = 0.f;
    std::vector<float> widths;
    for (std::size_t lineIndex = 0; lineIndex < lines_.size(); ++lineIndex) {
      // Trailing spaces are dropped when wrapping so that they do not count in the line's width
      // and push centred or right-aligned text off its place.
      auto& units = lines_[lineIndex].units;
      while (!units.empty() && units.back().isSpace && Wraps()) units.pop_back();
      // An empty line has no run to measure, so it takes the height of the base size.
      int lineHeight = font_.LineHeight(baseSize_);
      int ascent = font_.Ascent(baseSize_);
      if (!units.empty()) {
        // Starts from zero so that a line made only of small runs is as low as its tallest run,
        // not as the base size.
        lineHeight = 0;
        ascent = 0;
        for (auto& unit : units) {
          lineHeight = std::max(lineHeight, font_.LineHeight(SizeOf(unit.run)));
          ascent = std::max(ascent, font_.Ascent(SizeOf(unit.run)));
        }
      }
      float x = 0.f;
      for (std::size_t unitIndex = 0; unitIndex < units.size();) {
        TextPiece piece;
        std::size_t run = units[unitIndex].run;
        while (unitIndex < units.size() && units[unitIndex].run == run)
          piece.text += units[unitIndex++].text;
        piece.pixelSize = SizeOf(run);
        piece.style = StyleOf(run);
        piece.color = runs_[run].color;
        glm::ivec2 measured = font_.Measure(piece.text, piece.pixelSize, piece.style);
        piece.size = {static_cast<float>(measured.x), static_cast<float>(measured.y)};
        // Lowers smaller pieces so that all baselines on the line meet: with a line ascent of 30,
        // a piece whose ascent is 12 moves down by 18.
        piece.position = {x, y + static_cast<float>(ascent - font_.Ascent(piece.pixelSize))};
        piece.line = static_cast<int>(lineIndex);
        x += piece.size.x;
        pieces.push_back(std::move(piece));
      }
      widths.push_back(x);
      // One past the line's last piece. An empty line repeats the previous value, so the alignment
      // loop moves nothing for it.
      lineEnds.push_back(pieces.size());
      bool isLastLine = lineIndex + 1 == lines_.size();
      // Spacing applies between lines, not below the last: two lines of height 20 at spacing 1.5
      // give 30 + 20 = 50.
      y += isLastLine ? static_cast<float>(lineHeight)
                      : static_cast<float>(lineHeight) * settings_.lineSpacing;
    }
    float widest = widths.empty() ? 0.f : *std::max_element(widths.begin(), widths.end());
    // Lines align within the box when it has a width, otherwise against the widest line. In a box
    // of 100, a line of 60 shifts by 20 when centred and 40 when right-aligned; a line wider than
    // the box gets a negative shift.
    float blockWidth = settings_.box.x > 0.f ? settings_.box.x : widest;
    for (std::size_t lineIndex = 0, pieceIndex = 0; lineIndex < widths.size(); ++lineIndex) {
      float shift = 0.f;
      if (settings_.alignment == TextAlignment::Center)
        shift = (blockWidth - widths[lineIndex]) * 0.5f;
      if (settings_.alignment == TextAlignment::Right) shift = blockWidth - widths[lineIndex];
      for (; pieceIndex < lineEnds[lineIndex]; ++pieceIndex) pieces[pieceIndex].position.x += shift;
    }
    return TextLayout(std::move(pieces), {blockWidth, y}, widest, static_cast<int>(lines_.size()),
                      baseSize_, brokeWord_);
  }

  // Held by reference, so settings, font and runs must outlive the Builder; TextLayout::Build uses
  // it as a temporary within one call.
  const TextLayoutSettings& settings_;
  Font& font_;
  const std::vector<TextRun>& runs_;
  int baseSize_;
  float scale_ = 1.f;
  bool brokeWord_ = false;
  std::vector<LineUnits> lines_;
};

}  // namespace

// Takes the leftmost non-empty piece of each line after the first. The pieces do not record why a
// line began, so one opened by a line break counts too.
bool TextLayout::ClosingStartsALine() const {
  std::map<int, const TextPiece*> firstOfLine;
  for (const TextPiece& piece : pieces_) {
    if (piece.line == 0 || piece.text.empty()) continue;
    const TextPiece*& first = firstOfLine[piece.line];
    if (!first || piece.position.x < first->position.x) first = &piece;
  }
  return std::any_of(firstOfLine.begin(), firstOfLine.end(),
                     [](const auto& entry) { return IsClosing(FirstChar(entry.second->text)); });
}

bool TextLayout::NumberPartedFromItsHan() const {
  std::map<int, std::pair<const TextPiece*, const TextPiece*>>
      ends;  // first and last piece of each line
  for (const TextPiece& piece : pieces_) {
    if (piece.text.empty()) continue;
    auto& [first, last] = ends[piece.line];
    if (!first || piece.position.x < first->position.x) first = &piece;
    if (!last || piece.position.x > last->position.x) last = &piece;
  }
  for (auto it = ends.begin(); it != ends.end(); ++it) {
    auto next = std::next(it);
    // Empty lines have no entry in the map, so the neighbouring entry must also be exactly one
    // line further down.
    if (next == ends.end() || next->first != it->first + 1) continue;
    if (IsDigit(LastChar(it->second.second->text)) && IsHan(FirstChar(next->second.first->text)))
      return true;
  }
  return false;
}

TextLayout TextLayout::Build(const TextLayoutSettings& settings, Font& font) {
  std::vector<TextRun> runs = RichText::Parse(settings.text, settings.richText);
  auto layoutAt = [&](int size) { return Builder(settings, font, runs, size).Build(); };
  int base =
      std::clamp(static_cast<int>(std::lround(settings.fontSize)), Font::kMinSize, Font::kMaxSize);
  if (!settings.bestFit || settings.box.y <= 0.f) return layoutAt(base);
  int lo = std::max(Font::kMinSize, settings.minSize);
  // Keeps the range from being empty: minSize 30 with maxSize 20 searches just 30, if the font's
  // limits allow it.
  int hi = std::max(lo, std::min(Font::kMaxSize, settings.maxSize));
  // A size that splits a word between its letters does not fit either.
  auto fits = [&](const TextLayout& l) {
    return l.size().y <= settings.box.y &&
           (settings.box.x <= 0.f || l.contentWidth() <= settings.box.x) && !l.brokeWord();
  };
  // Largest fitting size by bisection; taller text only grows with the size.
  TextLayout best = layoutAt(lo);
  // When even the smallest size does not fit, that layout is returned anyway, so the text
  // overflows instead of vanishing.
  if (!fits(best)) return best;
  while (lo < hi) {
    // Rounds up so the search ends: with lo 10 and hi 11 it tries 11, while rounding down would
    // try 10 again and again. `best` is the layout made at lo throughout.
    int mid = (lo + hi + 1) / 2;
    TextLayout trial = layoutAt(mid);
    if (fits(trial)) {
      lo = mid;
      best = std::move(trial);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
