#pragma once
// Splits a driver script into command lines (a UTF-8 byte-order mark at the start is
// skipped). Fails on an unterminated quote, naming the line.
#include <string>
#include <vector>

#include "engine/run/ScriptLine.h"

namespace engine {

class ScriptParser {
 public:
  static bool Parse(const std::string& text, std::vector<ScriptLine>& out, std::string& error,
                    int& errorLine);
  static bool SplitLine(const std::string& line, std::vector<std::string>& words,
                        std::string& error);
};

}  // namespace engine
