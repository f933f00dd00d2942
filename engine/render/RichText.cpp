/*
 * Turns a string with bold, italic, size and color tags into a flat list of runs, each with one
 * style, line breaks being runs of their own. The parser walks the text once and gathers
 * characters in a buffer; a tag that applies flushes that buffer under the old style before the
 * current style changes. Opening a tag saves the previous style on a stack and its closing tag
 * restores it, so tags must nest. Whatever fails to parse as a tag stays in the output as literal
 * text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/object/DecimalText.h"

namespace engine {
namespace {
struct NamedColor {
  const char* name;
  Color color;
};
// Names must be lower case here, because ParseColor lowers its input before comparing.
constexpr std::array kNamedColors{
    NamedColor{"aqua", Color::FromBytes(0, 255, 255)},
    NamedColor{"black", Color::FromBytes(0, 0, 0)},
    NamedColor{"blue", Color::FromBytes(0, 0, 255)},
    NamedColor{"brown", Color::FromBytes(165, 42, 42)},
    NamedColor{"cyan", Color::FromBytes(0, 255, 255)},
    NamedColor{"darkblue", Color::FromBytes(0, 0, 160)},
    NamedColor{"fuchsia", Color::FromBytes(255, 0, 255)},
    NamedColor{"green", Color::FromBytes(0, 128, 0)},
    NamedColor{"grey", Color::FromBytes(128, 128, 128)},
    NamedColor{"gray", Color::FromBytes(128, 128, 128)},
    NamedColor{"lightblue", Color::FromBytes(173, 216, 230)},
    NamedColor{"lime", Color::FromBytes(0, 255, 0)},
    NamedColor{"magenta", Color::FromBytes(255, 0, 255)},
    NamedColor{"maroon", Color::FromBytes(128, 0, 0)},
    NamedColor{"navy", Color::FromBytes(0, 0, 128)},
    NamedColor{"olive", Color::FromBytes(128, 128, 0)},
    NamedColor{"orange", Color::FromBytes(255, 165, 0)},
    NamedColor{"purple", Color::FromBytes(128, 0, 128)},
    NamedColor{"red", Color::FromBytes(255, 0, 0)},
    NamedColor{"silver", Color::FromBytes(192, 192, 192)},
    NamedColor{"teal", Color::FromBytes(0, 128, 128)},
    NamedColor{"white", Color::FromBytes(255, 255, 255)},
    NamedColor{"yellow", Color::FromBytes(255, 255, 0)},
};

// An empty size or color means that no open tag sets it, and it is passed on empty in the run.
struct Style {
  std::optional<float> size;
  std::optional<Color> color;
  FontStyle style = FontStyle::Normal;
};

// Keeps the whole style from before the tag, so closing a size 20 nested in a size 30 brings back
// 30.
struct OpenTag {
  std::string name;
  Style before;
};

// Gives -1 for anything but a hex digit. The cast to unsigned char matters: tolower is undefined
// for negative char values.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strips one pair of matching quotes. The length check stops a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// The number must fill the whole value, so "12px" is refused. Writing the test as !(value > 0)
// refuses NaN along with zero and negatives.
std::optional<float> ParseSize(std::string_view v) {
  v = Unquote(v);
  float value = 0.f;
  auto [end, ec] = DecimalText::Parse(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0.f)) return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(bool markup) : markup_(markup) {}

  // Good for one call per Parser, as the runs are moved out at the end. Tags still open then are
  // no error; their style just lasts to the end of the text.
  std::vector<TextRun> Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      // The style and the tag stack are left alone, so a tag can span several lines.
      if (c == '\n') {
        Flush();
        TextRun br;
        br.lineBreak = true;
        runs_.push_back(br);
        ++i;
      } else if (c == '<' && markup_) {
        // The span ends at the nearest '>', so a stray '<' ahead of a real tag swallows that tag's
        // name and fails. Only the one character is then taken as text, and the real tag is still
        // found.
        std::size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
        } else {
          pending_ += c;  // not a tag we know: the '<' is text, scanning goes on after it
          ++i;
        }
      } else {
        pending_ += c;
        ++i;
      }
    }
    Flush();
    return std::move(runs_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag.empty()) return false;
    if (tag.front() == '/') return CloseTag(tag.substr(1));
    std::size_t eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    // Changes go into a copy, so a tag refused for a bad value leaves the parser's state
    // untouched.
    Style next = current_;
    // Names match exactly, case included; b and i refuse a value, while size and color require
    // one.
    if (name == "b" && eq == std::string_view::npos) {
      next.style = next.style | FontStyle::Bold;
    } else if (name == "i" && eq == std::string_view::npos) {
      next.style = next.style | FontStyle::Italic;
    } else if (name == "size" && eq != std::string_view::npos) {
      next.size = ParseSize(value);
      if (!next.size) return false;
    } else if (name == "color" && eq != std::string_view::npos) {
      next.color = RichText::ParseColor(Unquote(value));
      if (!next.color) return false;
    } else {
      return false;
    }
    // Must come before current_ changes, since Flush stamps the pending text with current_.
    Flush();
    stack_.push_back({std::string(name), current_});
    current_ = next;
    return true;
  }

  // Only the innermost open tag can be closed. With b then i open, a closing b is refused, shows
  // up as text and leaves both open.
  bool CloseTag(std::string_view name) {
    if (stack_.empty() || stack_.back().name != name) return false;
    Flush();
    current_ = stack_.back().before;
    stack_.pop_back();
    return true;
  }

  // Text in the same style as the run before it is joined to that run, so an empty bold pair
  // between "a" and "b" still yields the single run "ab". A line break run is never extended.
  void Flush() {
    if (pending_.empty()) return;
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      if (!last.lineBreak && last.size == current_.size && last.color == current_.color &&
          last.style == current_.style) {
        last.text += pending_;
        pending_.clear();
        return;
      }
    }
    TextRun run;
    run.text = std::move(pending_);
    run.size = current_.size;
    run.color = current_.color;
    run.style = current_.style;
    runs_.push_back(std::move(run));
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pending_.clear();
  }

  bool markup_;
  Style current_;
  std::vector<OpenTag> stack_;
  std::vector<TextRun> runs_;
  std::string pending_;
};
}  // namespace

// Without markup every '<' is plain text, but newlines still split the runs. Empty text gives an
// empty list.
std::vector<TextRun> RichText::Parse(std::string_view text, bool markup) {
  return Parser(markup).Run(text);
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque color and eight set alpha too.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each digit pair fills one byte: "#FF8000" gives 255, 128, 0. The length check above keeps
    // hex[k + 1] in range.
    for (std::size_t k = 0; k < hex.size(); k += 2) {
      int hi = HexDigit(hex[k]), lo = HexDigit(hex[k + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[k / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (const NamedColor& n : kNamedColors) {
    if (lower == n.name) return n.color;
  }
  return std::nullopt;
}

}  // namespace engine
