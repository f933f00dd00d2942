#pragma once
// std::from_chars for float and double, which the browser build's C++ library
// (emscripten's libc++) does not have yet. The desktop calls std::from_chars; the
// browser calls ParseWithStrtod, which refuses what from_chars refuses (leading
// space, a plus sign, hexadecimal) before strtod/strtof, so both accept the same
// words (the tests hold the two side by side on the desktop).
#include <charconv>

namespace engine {

class DecimalText {
 public:
  static std::from_chars_result Parse(const char* first, const char* last, double& value);
  static std::from_chars_result Parse(const char* first, const char* last, float& value);

  static std::from_chars_result ParseWithStrtod(const char* first, const char* last, double& value);
  static std::from_chars_result ParseWithStrtod(const char* first, const char* last, float& value);
};

}  // namespace engine
