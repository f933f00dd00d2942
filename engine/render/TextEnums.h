#pragma once
// Text placement and style values shared by TextMesh and the UI Text widget.
namespace engine {

// Which point of the text block sits at the object's position.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
// How lines line up with each other inside the block.
enum class TextAlignment { Left, Center, Right };
// Bit flags: Bold | Italic = BoldAndItalic.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

inline FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasStyle(FontStyle s, FontStyle flag) {
  return (static_cast<int>(s) & static_cast<int>(flag)) != 0;
}

// Horizontal part of an anchor: 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
// Vertical part of an anchor measured from the top: 0 upper, 0.5 middle, 1 lower.
inline float AnchorYFromTop(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }
inline TextAlignment AlignmentOf(TextAnchor a) {
  return static_cast<TextAlignment>(static_cast<int>(a) % 3);
}

}  // namespace engine
