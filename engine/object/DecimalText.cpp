/*
 * Reads a float or double from a character range and answers in from_chars form: a pointer past
 * the used text and an error code. One compile-time branch hands Parse to the library, the other
 * to ParseWithStrtod. There ParseWith screens the start, cuts off hexadecimal, copies the range
 * and converts the copy.
 */
#include "engine/object/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// What from_chars refuses outright, which strtod would take.
bool RefusedStart(const char* first, const char* last) {
  // Refuses "", "-", "+5", "--5", " 5" and "- 5"; a single leading minus is skipped before the
  // check.
  if (first == last) return true;
  const char* digits = *first == '-' ? first + 1 : first;
  return digits == last || *digits == '+' || *digits == '-' ||
         std::isspace(static_cast<unsigned char>(*digits));
}

// from_chars reads "0x10" as the number 0 followed by "x10": strtod must not see the x.
const char* DecimalEnd(const char* first, const char* last) {
  const char* digits = *first == '-' ? first + 1 : first;
  // For "-0x1F" the end falls just after the 0, so two characters are used and the result is minus
  // zero.
  if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    return digits + 1;
  return last;
}

template <typename T, typename Convert>
std::from_chars_result ParseWith(const char* first, const char* last, T& value, Convert convert) {
  if (RefusedStart(first, last)) return {first, std::errc::invalid_argument};
  // strtod needs a terminated string, which the caller's range need not be, hence the copy.
  const std::string text(first, DecimalEnd(first, last));
  char* end = nullptr;
  // A successful conversion does not clear errno, so an old ERANGE would look like a failure of
  // this one.
  errno = 0;
  const T parsed = convert(text.c_str(), &end);
  const std::ptrdiff_t used = end - text.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  // On either error `value` keeps what the caller had in it.
  if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
  value = parsed;
  return {first + used, std::errc()};
}

}  // namespace

std::from_chars_result DecimalText::ParseWithStrtod(const char* first, const char* last,
                                                    double& value) {
  return ParseWith(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

// strtof applies float's own range: "1e39" is out of range here, yet fits a double.
std::from_chars_result DecimalText::ParseWithStrtod(const char* first, const char* last,
                                                    float& value) {
  return ParseWith(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

#ifdef __EMSCRIPTEN__
std::from_chars_result DecimalText::Parse(const char* first, const char* last, double& value) {
  return ParseWithStrtod(first, last, value);
}

std::from_chars_result DecimalText::Parse(const char* first, const char* last, float& value) {
  return ParseWithStrtod(first, last, value);
}
#else
std::from_chars_result DecimalText::Parse(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result DecimalText::Parse(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace engine
