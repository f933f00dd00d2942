#pragma once
// Details of a gift-code error: for the developer, and a hint.
#include <string>

struct GCErrorInfo {
  std::string dev_message;
  std::string hint;
};
