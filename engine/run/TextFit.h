#pragma once
// Which shown UI texts leave their box at the current screen size, for the driver's
// fit expectations.
#include <string>
#include <vector>

namespace engine {

class TextFit {
 public:
  // Every shown UI text whose laid-out block is wider or taller than its rectangle, that
  // had to split a word between letters or that starts a line with closing
  // punctuation; one line per text.
  static std::vector<std::string> Misfits();
};

}  // namespace engine
