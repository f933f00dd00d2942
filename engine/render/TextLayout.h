#pragma once
// Lays out rich text into placed pieces: line breaks, wrapping at spaces and
// between CJK characters (a word longer than the line is split by characters),
// alignment, line spacing and best fit. Used by TextMesh and the UI Text widget;
// Renderer::DrawText draws the result.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayoutSettings.h"
#include "engine/render/TextPiece.h"

namespace engine {

class TextLayout {
 public:
  static TextLayout Build(const TextLayoutSettings& settings, Font& font);

  TextLayout() = default;
  TextLayout(std::vector<TextPiece> pieces, glm::vec2 size, float contentWidth, int lineCount,
             int fontSize, bool brokeWord = false)
      : pieces_(std::move(pieces)),
        size_(size),
        contentWidth_(contentWidth),
        lineCount_(lineCount),
        fontSize_(fontSize),
        brokeWord_(brokeWord) {}

  const std::vector<TextPiece>& pieces() const { return pieces_; }
  // Block size in pixels: widest line (or box.x when set) by the height of all lines.
  glm::vec2 size() const { return size_; }
  // Width of the widest line's ink advance, in pixels.
  float contentWidth() const { return contentWidth_; }
  int lineCount() const { return lineCount_; }
  // Base size used (differs from the settings under best fit).
  int fontSize() const { return fontSize_; }
  // A word wider than the box had to be split between its letters.
  bool brokeWord() const { return brokeWord_; }
  // A line after the first begins with closing punctuation (，。！ and the like), which
  // wrapping avoids unless the box is a single character wide.
  bool ClosingStartsALine() const;
  // A line ends with a digit and the next begins with a Han character (第12 / 关),
  // which wrapping avoids unless the number is all its line holds.
  bool NumberPartedFromItsHan() const;

 private:
  std::vector<TextPiece> pieces_;
  glm::vec2 size_{0.f, 0.f};
  float contentWidth_ = 0.f;
  int lineCount_ = 0;
  int fontSize_ = 0;
  bool brokeWord_ = false;
};

}  // namespace engine
