#pragma once
// Advertising networks the SDK hub knows by name (32-bit values, stable in data).
#include <cstdint>

enum class EADType : std::int32_t {
  VelloAds = 0,
  Admob = 1,
  Gad = 2,  // Tencent's GDT network
  TT = 3,   // Toutiao's network
  Yomob = 4,
  TopOn = 5,
  AU4399 = 6,  // 4399's own ads
  None = 7,
};
