#pragma once
// The game's named sound effects. A value's name is also its clip's name: playing
// SoundType::Jump loads "Sound/Jump". Registered as the data enum "SoundType".
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum class SoundType : std::int32_t {
  OpenDoor = 0,
  ManO = 1,
  Woman = 2,
  TriggerButton = 3,
  CountDown = 4,
  HitWall = 5,
  BrickBroken = 6,
  Jump = 7,
  Coin = 8,
  Balloon = 9,
  IceItem = 10,
};

inline constexpr std::array<std::pair<std::string_view, SoundType>, 11> kSoundTypeNames = {{
    {"OpenDoor", SoundType::OpenDoor},
    {"ManO", SoundType::ManO},
    {"Woman", SoundType::Woman},
    {"TriggerButton", SoundType::TriggerButton},
    {"CountDown", SoundType::CountDown},
    {"HitWall", SoundType::HitWall},
    {"BrickBroken", SoundType::BrickBroken},
    {"Jump", SoundType::Jump},
    {"Coin", SoundType::Coin},
    {"Balloon", SoundType::Balloon},
    {"IceItem", SoundType::IceItem},
}};

// The clip name of a value; empty for a value outside the list.
constexpr std::string_view SoundTypeName(SoundType type) {
  for (const auto& [name, value] : kSoundTypeNames) {
    if (value == type) return name;
  }
  return {};
}
