/*
 * Turns script words into bounded numbers and seconds into frame counts. Float and Int do the
 * reading, and Seconds narrows Float to its own range. The output is written only on success, so a
 * caller's default survives a refused word.
 */
#include "engine/run/ScriptNumbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/object/DecimalText.h"
#include "engine/object/SaneValue.h"

namespace engine {
namespace {

// A number spelled over the whole word; `overflow` when it is one beyond double.
bool WholeWord(const std::string& word, double& out, bool& overflow) {
  const char* end = word.data() + word.size();
  auto [p, ec] = DecimalText::Parse(word.data(), end, out);
  overflow = ec == std::errc::result_out_of_range;
  // An overflowing word still counts as a number, so Float can report its range instead of
  // treating it as no number.
  return p == end && !word.empty() && (ec == std::errc() || overflow);
}

}  // namespace

bool ScriptNumbers::Float(const std::string& word, float& out, std::string& problem) {
  problem.clear();
  double v = 0;
  bool overflow = false;
  if (!WholeWord(word, v, overflow)) return false;
  if (!std::isfinite(v)) {
    problem = "'" + word + "' is not a finite number";
    return false;
  }
  if (overflow || !SaneValue::Is(v)) {
    problem = fmt::format("'{}' is out of range (±{:.0f})", word, SaneValue::kMaxMagnitude);
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool ScriptNumbers::Seconds(const std::string& word, float& out, std::string& problem) {
  float v = 0;
  if (!Float(word, v, problem)) {
    // An empty problem means no number at all and is passed on as it is; a real reason gets the
    // seconds range added.
    if (problem.empty()) return false;
    problem = fmt::format("{}; seconds go from 0 to {:.0f}", problem, kMaxSeconds);
    return false;
  }
  if (v < 0.f || v > kMaxSeconds) {
    problem = fmt::format("'{}' seconds is outside 0 .. {:.0f}", word, kMaxSeconds);
    return false;
  }
  out = v;
  return true;
}

bool ScriptNumbers::Int(const std::string& word, int& out, std::string& problem, int max) {
  problem.clear();
  const char* end = word.data() + word.size();
  int v = 0;
  auto [p, ec] = std::from_chars(word.data(), end, v);
  // Words such as "12abc" or "1.5" stop short of the end and count as no whole number.
  if (p != end || word.empty()) return false;
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && v > max)) {
    problem = fmt::format("'{}' is out of range (at most {})", word, max);
    return false;
  }
  if (ec != std::errc()) return false;
  out = v;
  return true;
}

int ScriptNumbers::FramesFor(double seconds, double frameSeconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0 || !(frameSeconds > 0.0)) return 0;
  // The small subtraction absorbs rounding noise: 3.00001 frames give 3, while 3.2 still give 4.
  // The cap on seconds keeps the cast within int at 1/30 s a frame.
  const double frames = std::ceil(std::min<double>(seconds, kMaxSeconds) / frameSeconds - 1e-4);
  return static_cast<int>(frames);
}

}  // namespace engine
