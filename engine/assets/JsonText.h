#pragma once
// Every JSON document the game reads goes through here: comments allowed, and nesting
// limited to kMaxDepth while parsing, so a hostile file (200,000 nested arrays) is
// refused with its line before any recursive reader or copy could overflow the stack.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class JsonText {
 public:
  // Objects and arrays inside one another; real data files stay far below it.
  static constexpr int kMaxDepth = 100;

  // The document, or nothing with `error` set to "line N: <reason>". `watch`, when
  // given, sees every parse event as nlohmann's parser callback does (keep its result
  // true to keep values).
  static std::optional<nlohmann::json> Parse(
      const std::string& text, std::string& error,
      const nlohmann::json::parser_callback_t& watch = nullptr);
  // The 1-based line holding byte `offset` of `text`.
  static std::size_t LineAt(const std::string& text, std::size_t offset);
};

}  // namespace engine
