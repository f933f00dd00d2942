/*
 * Turns the text of a language file into key and value entries. Parse cuts the text at line feeds,
 * asks LineProblem whether a line can be read, and splits a readable one at its first '='.
 * Unreadable lines and repeated keys are logged and passed over, so one mistake does not cost the
 * rest of the file.
 */
#include "core/LanguageFile.h"

#include <map>

#include "core/Utf8.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::string_view LanguageFile::Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

std::string LanguageFile::UnescapeLineBreaks(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out.push_back('\n');
      // Steps over the 'n' as well. A backslash before another character, or at the very end, is
      // copied as it stands.
      ++i;
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

const char* LanguageFile::LineProblem(std::string_view line) {
  // NUL is valid UTF-8, so it needs a test of its own.
  if (line.find('\0') != std::string_view::npos) return "holds a NUL byte";
  if (!Utf8::IsValid(line)) return "is not valid UTF-8";
  const std::string_view trimmed = Trim(line);
  if (!trimmed.empty() && trimmed.front() != '#' && trimmed.find('=') == std::string_view::npos) {
    return "has no '=' (a text line is key=value)";
  }
  return nullptr;
}

std::vector<LanguageFile::Duplicate> LanguageFile::Parse(const std::string& fileName,
                                                         std::string_view text, Table& table) {
  std::vector<Duplicate> duplicates;
  // Repeats are tracked per call: a key that `table` held beforehand is not reported, and emplace
  // leaves its old value in place.
  std::map<std::string, int, std::less<>> firstLines;
  int lineNumber = 0;
  std::size_t start =
      text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++lineNumber;
    if (const char* problem = LineProblem(line)) {
      engine::Log::Warning("Localization: {} line {} {}; skipped", fileName, lineNumber, problem);
    } else if (std::size_t equals = line.find('='); equals != std::string_view::npos) {
      std::string key(Trim(line.substr(0, equals)));
      if (auto seen = firstLines.find(key); seen != firstLines.end()) {
        engine::Log::Error(
            "Localization: {} line {}: key {} already set on line {}; keeping the first value",
            fileName, lineNumber, engine::LogText::Quote(key), seen->second);
        duplicates.push_back(Duplicate{key, lineNumber, seen->second});
      } else {
        firstLines.emplace(key, lineNumber);
        // Trimming comes before unescaping, so an escaped line feed at either end of a value
        // survives. The line "a = b=c" gives key a and value b=c.
        table.emplace(key, UnescapeLineBreaks(Trim(line.substr(equals + 1))));
      }
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return duplicates;
}
