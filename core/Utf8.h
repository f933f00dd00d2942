#pragma once
// Reading UTF-8 byte by byte, strictly: overlong forms, surrogates and code points
// beyond U+10FFFF are invalid, as a text from a file or a service may hold them.
#include <cstddef>
#include <cstdint>
#include <string_view>

class Utf8 {
 public:
  Utf8() = delete;

  // The length of the valid sequence starting at byte `i` with its code point in
  // `code`; 0 when the bytes there are no valid UTF-8.
  static std::size_t SequenceAt(std::string_view text, std::size_t i, std::uint32_t& code);
  static bool IsValid(std::string_view text);
};
