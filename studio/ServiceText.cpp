#include "studio/ServiceText.h"

#include <cstdint>

#include "core/Utf8.h"

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

bool IsHidden(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
         code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string ServiceText::Displayable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code = 0;
    const std::size_t length = Utf8::SequenceAt(text, i, code);
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (code == '\n' || code == '\r' || code == '\t') {
      out.push_back(' ');
    } else if (!IsHidden(code)) {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}
