#pragma once
// Which shown UI texts leave their box at the current screen size, for the driver's
// fit expectations.
#include <string>
#include <vector>

namespace engine {

class TextFit {
 public:
  // Every shown UI text whose laid-out block is wider or taller than its rectangle, or
  // that had to split a word between letters; one line per text.
  static std::vector<std::string> Misfits();
};

}  // namespace engine
