#pragma once
// The short transfer code of a TransferState: twelve characters of Crockford's base 32
// in three groups ("7K3M-Q9XD-2HPA"): a format number, the state in 36 bits and a
// 20-bit check (SHA-256 of the rest), so a mistyped or altered character is refused
// rather than applied. Reading forgives case, spaces, hyphens and the look-alikes
// O (0), I and L (1). Volumes and button opacity are read as the nearest step the
// comfort screen offers, so a hand-made code cannot set what the screen cannot show.
#include <optional>
#include <string>

#include "core/TransferState.h"

class TransferCode {
 public:
  enum class Problem {
    None,
    Malformed,    // not twelve code characters
    Check,        // the check does not match: mistyped or altered
    Unsupported,  // another format, or values this game has no use for
  };

  static constexpr int kLength = 12;
  static constexpr int kMaxLevel = 127;

  // Nullopt when a value is outside what a code can carry.
  static std::optional<std::string> Encode(const TransferState& state);
  // The state, or nullopt with `problem` set. `levelCount` is the number of levels of
  // this game: a code beyond its finished game is refused.
  static std::optional<TransferState> Decode(const std::string& text, int levelCount,
                                             Problem& problem);
};
