/*
 * Splits script text into lines and lines into words, one character at a time with two flags for
 * quotes and open words. The first bad line ends the parse, with the lines before it already in
 * out.
 */
#include "engine/run/ScriptParser.h"

#include <sstream>
#include <string_view>

namespace engine {

bool ScriptParser::SplitLine(const std::string& line, std::vector<std::string>& words,
                             std::string& error) {
  words.clear();
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    if (quoted) {
      // Only an escaped quote or backslash loses its backslash; before other characters it stays
      // in the word.
      if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (ch == '"') {
        quoted = false;
      } else {
        word += ch;
      }
      continue;
    }
    if (ch == '#') break;
    if (ch == '"') {
      quoted = true;
      // Set at the quote itself, so a pair of quotes with nothing between them still yields an
      // empty word.
      inWord = true;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has unspecified content, so it is cleared before reuse.
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (quoted) {
    error = "unterminated quote";
    return false;
  }
  if (inWord) words.push_back(std::move(word));
  return true;
}

bool ScriptParser::Parse(const std::string& text, std::vector<ScriptLine>& out, std::string& error,
                         int& errorLine) {
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool marked = std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark;
  std::istringstream in(marked ? text.substr(kByteOrderMark.size()) : text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, though they are dropped below.
    ++number;
    ScriptLine sl;
    sl.number = number;
    if (!SplitLine(line, sl.words, error)) {
      errorLine = number;
      return false;
    }
    if (!sl.words.empty()) out.push_back(std::move(sl));
  }
  return true;
}

}  // namespace engine
