#include "core/LanguageFile.h"

#include <map>

#include "engine/log/Log.h"

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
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
      ++i;
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

std::vector<LanguageFile::Duplicate> LanguageFile::Parse(const std::string& fileName, std::string_view text,
                                                         Table& table) {
  std::vector<Duplicate> duplicates;
  std::map<std::string, int, std::less<>> firstLines;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++lineNumber;
    if (std::size_t equals = line.find('='); equals != std::string_view::npos) {
      std::string key(Trim(line.substr(0, equals)));
      if (auto seen = firstLines.find(key); seen != firstLines.end()) {
        engine::Log::Error("Localization: {} line {}: key '{}' already set on line {}; keeping the first value",
                           fileName, lineNumber, key, seen->second);
        duplicates.push_back(Duplicate{key, lineNumber, seen->second});
      } else {
        firstLines.emplace(key, lineNumber);
        table.emplace(key, UnescapeLineBreaks(Trim(line.substr(equals + 1))));
      }
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return duplicates;
}
