#pragma once
// A text a web service sent, made fit to show to the player: an answer is outside
// input, and control characters, NUL or a bidirectional override would garble the
// screen or make a message read as something it is not.
#include <string>
#include <string_view>

class ServiceText {
 public:
  ServiceText() = delete;

  // Line breaks and tabs become spaces; other control characters (C0, DEL, C1), NUL and
  // the bidirectional marks, embeddings, overrides and isolates are dropped; a byte
  // that is not UTF-8 becomes U+FFFD. Surrounding spaces are trimmed.
  static std::string Displayable(std::string_view text);
};
