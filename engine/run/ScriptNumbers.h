#pragma once
// Number words of driver scripts. from_chars alone takes "nan", "inf" and 1e30, and a
// wait of 1e8 seconds would overflow the frame count; these refuse such words and say
// why, so the script fails at its line instead of reaching physics or undefined
// behaviour.
//
// Each returns false when the word cannot be used; `problem` is then empty when the
// word is no number at all, else the reason ("'nan' is not a finite number").
#include <string>

namespace engine {

class ScriptNumbers {
 public:
  // Longest wait or gesture a script may ask for: an hour of game time.
  static constexpr float kMaxSeconds = 3600.f;

  // A finite number within ±SaneValue::kMaxMagnitude.
  static bool Float(const std::string& word, float& out, std::string& problem);
  // A number of seconds, 0 .. kMaxSeconds.
  static bool Seconds(const std::string& word, float& out, std::string& problem);
  // A whole number that fits an int; `max` bounds it from above.
  static bool Int(const std::string& word, int& out, std::string& problem, int max = 2147483647);
  // A frame count for a span of seconds, rounded up; 0 for a bad span.
  static int FramesFor(double seconds, double frameSeconds);
};

}  // namespace engine
