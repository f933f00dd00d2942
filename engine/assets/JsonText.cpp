/*
 * Parses JSON text under a nesting limit and turns failures into messages with a line number where
 * one is known. The parser callback throws at the first container past the limit; since it is
 * given no text offset, the text is then scanned again to find the line.
 */
#include "engine/assets/JsonText.h"

#include <algorithm>

namespace engine {
namespace {

// Thrown from the parser callback to abandon the parse at once; returning false there would only
// discard the value and read on.
struct TooDeep {};

// Where nesting first passes the limit, for the error line: strings and comments skipped.
std::size_t FirstTooDeepOffset(const std::string& text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Steps over the escaped character, so that \" does not end the string.
        if (text[i] == '\\') ++i;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      // Lands on the closing slash, which the loop then steps past; an unclosed comment ends the
      // scan.
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if (c == '{' || c == '[') {
      if (++depth > JsonText::kMaxDepth) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return 0;
}

}  // namespace

std::size_t JsonText::LineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<std::size_t>(
                 std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::optional<nlohmann::json> JsonText::Parse(const std::string& text, std::string& error,
                                              const nlohmann::json::parser_callback_t& watch) {
  nlohmann::json::parser_callback_t limit = [&watch](int depth, nlohmann::json::parse_event_t event,
                                                     nlohmann::json& parsed) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    // `depth` counts the containers already open around this one.
    if (opens && depth >= kMaxDepth) throw TooDeep{};
    return watch ? watch(depth, event, parsed) : true;
  };
  try {
    // The two flags turn on exceptions and the skipping of comments.
    return nlohmann::json::parse(text, limit, true, true);
  } catch (const TooDeep&) {
    error = "line " + std::to_string(LineAt(text, FirstTooDeepOffset(text))) +
            ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
  } catch (const nlohmann::json::parse_error& e) {
    error = "line " + std::to_string(LineAt(text, e.byte)) + ": syntax error: " + e.what();
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
  }
  return std::nullopt;
}

}  // namespace engine
