#pragma once
// One command line of a driver script, split into words (double quotes keep
// spaces inside a word; '#' outside quotes starts a comment).
#include <string>
#include <vector>

namespace engine {

struct ScriptLine {
  int number = 0;  // 1-based line in the file
  std::vector<std::string> words;

  const std::string& word(std::size_t i) const {
    static const std::string empty;
    return i < words.size() ? words[i] : empty;
  }
  std::size_t size() const { return words.size(); }
};

}  // namespace engine
