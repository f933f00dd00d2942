/*
 * Cuts and escapes text for the log. Quote and Cap both cut through CharBoundary, so neither
 * splits a UTF-8 character. Quote cuts before it escapes, so its limit counts bytes of the input
 * and the result can be longer.
 */
#include "engine/log/LogText.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The bidirectional embeddings, overrides and isolates, U+202A..U+202E and
// U+2066..U+2069, as UTF-8: E2 80 AA..AE and E2 81 A6..A9. Nonzero: the code point.
int BidiControlAt(std::string_view text, std::size_t i) {
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2) return 0;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  const auto third = static_cast<unsigned char>(text[i + 2]);
  // The low six bits of the third byte complete the code point: 0xAE gives 0x2000 + 0x2E = 0x202E.
  if (second == 0x80 && third >= 0xAA && third <= 0xAE) return 0x2000 + third - 0x80;
  if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return 0x2040 + third - 0x80;
  return 0;
}

}  // namespace

std::size_t LogText::CharBoundary(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // Steps back while the first byte left out is a continuation byte. For 61 C3 A9 with a limit of
  // 2, A9 is one, so the cut moves to 1 and drops the whole character.
  std::size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

std::string LogText::Cap(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  return fmt::format("{}{} ({} bytes)", text.substr(0, CharBoundary(text, maxBytes)), kEllipsis,
                     text.size());
}

std::string LogText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (int bidi = BidiControlAt(text, i)) {
      out += fmt::format("\\u{:04X}", bidi);
      // Skips two of the three bytes; the loop's own increment passes the third.
      i += 2;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02X}", c);
    } else {
      // Bytes from 0x80 up land here unchanged, which keeps other UTF-8 characters whole.
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string LogText::Quote(std::string_view text, std::size_t maxBytes) {
  const std::size_t kept = CharBoundary(text, maxBytes);
  std::string quoted = "'" + Escape(text.substr(0, kept));
  if (kept == text.size()) return quoted + "'";
  return fmt::format("{}{}' ({} bytes)", quoted, kEllipsis, text.size());
}

}  // namespace engine
