#pragma once
// The compliance service's answer on a payment: status 1 allows it.
#include <string>

struct TapPaymentLimit {
  int status = 0;
  std::string title;
  std::string description;
};
