#pragma once
// The key=value format of the language files:
// - lines end at line feeds; blank lines and comments (first non-blank '#') are
//   ignored; a UTF-8 byte-order mark at the start is skipped;
// - a line holding a NUL byte, invalid UTF-8, or text without '=' is logged as a
//   warning with the file and line and skipped;
// - the key is the text before the first '=', the value the text after it, both
//   trimmed of surrounding white space (a carriage return at a line's end goes too;
//   a value may hold further '=');
// - in a value, a backslash followed by 'n' stands for a line feed;
// - keys are case-sensitive and unique: a key met again is logged with the file, the
//   key and both line numbers, the first value is kept and reading goes on.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LanguageFile {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  struct Duplicate {
    std::string key;
    int line = 0;       // 1-based line of the repeated key
    int firstLine = 0;  // 1-based line whose value was kept
  };

  // Adds the entries of `text` to `table` in file order; returns the duplicates.
  static std::vector<Duplicate> Parse(const std::string& fileName, std::string_view text,
                                      Table& table);

  static std::string_view Trim(std::string_view text);
  // Why a line cannot be read (for the warning), or null when it can.
  static const char* LineProblem(std::string_view line);
  static std::string UnescapeLineBreaks(std::string_view value);
};
