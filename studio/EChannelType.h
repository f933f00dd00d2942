#pragma once
// The distribution channel the installed package was built for (32-bit values).
// The Android side reports a channel as a string; AppleStore and MiniGame_TapTap are
// never reported, only set (in data, or by name in the desktop settings).
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

enum class EChannelType : std::int32_t {
  GooglePlay = 0,
  AppleStore = 1,
  HYKB = 2,
  CoolApk = 3,
  Game4399 = 4,
  WDJ = 5,  // Wandoujia
  TapTap = 6,
  Game7723 = 7,
  CCZS = 8,   // Chongchong Zhushou
  TapIO = 9,  // TapTap's international store
  MoMoYu = 10,
  DYOffical = 11,  // Douyin's official channel
  MiniGame_TapTap = 12,
  None = 13,
};

// Every channel with its enumeration name, in value order.
const std::vector<std::pair<EChannelType, const char*>>& ChannelTypeNames();
const char* ToString(EChannelType type);
// Exact match of an enumeration name (any channel, the never-reported ones included).
std::optional<EChannelType> ParseChannelType(std::string_view name);
// The channel the Android side means by `reported`: an exact, case-sensitive match of
// a reported string; None for anything else (AppleStore and MiniGame_TapTap too).
EChannelType ChannelFromReported(std::string_view reported);
