#pragma once
// What the text-to-integer list conversions of Util give back. A text that is not a
// 32-bit integer does not end the game: the conversion stops there and the result
// names the failing piece, so the caller decides what to do (the values converted
// before it are kept in `values`).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IntListResult {
 public:
  // The input was none (no list at all); `values` is empty.
  bool isNone = false;
  std::vector<std::int32_t> values;
  // Position and text of the first piece that is not an integer.
  std::optional<std::size_t> failedIndex;
  std::string failedToken;

  bool ok() const { return !failedIndex.has_value(); }
  // "piece 2 ('x1') is not a 32-bit integer"; empty when ok.
  std::string ErrorMessage() const;
};
