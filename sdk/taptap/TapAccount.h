#pragma once
// A TapTap account as the game sees it.
#include <string>

struct TapAccount {
  std::string unionId;
  std::string name;
};
