#pragma once
// Texts made safe for one log line: outside input (keys, values, answers of web
// services) may be huge or hold line breaks and control characters.
//
//   Log::Error("no text for key {}", LogText::Quote(key));  // 'abc…' (52428800 bytes)
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class LogText {
 public:
  LogText() = delete;

  // Every log line is cut to this many bytes.
  static constexpr std::size_t kMaxLineBytes = 4096;
  // A quoted word keeps this many bytes.
  static constexpr std::size_t kMaxQuotedBytes = 120;

  // The text in single quotes, escaped; longer than maxBytes it is cut there and its
  // length in bytes follows: 'abc…' (52428800 bytes).
  static std::string Quote(std::string_view text, std::size_t maxBytes = kMaxQuotedBytes);
  // Control characters, NUL and bidirectional overrides as escapes (\n, \x00,
  // \u202E); everything else as it is.
  static std::string Escape(std::string_view text);
  // The text cut to at most maxBytes at a character boundary, with "… (N bytes)" after
  // a cut naming the whole length.
  static std::string Cap(std::string_view text, std::size_t maxBytes = kMaxLineBytes);
  // The length of the longest start of `text` within maxBytes that ends between
  // UTF-8 characters.
  static std::size_t CharBoundary(std::string_view text, std::size_t maxBytes);
};

}  // namespace engine
