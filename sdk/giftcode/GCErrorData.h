#pragma once
// The gift-code service's error body; `message` is meant for the player. Parse()
// never fails: what cannot be read stays empty (the caller then shows its own text).
#include <string>

#include "sdk/giftcode/GCErrorInfo.h"

struct GCErrorData {
  std::string error;
  std::string message;
  GCErrorInfo info;

  static GCErrorData Parse(const std::string& body);
};
