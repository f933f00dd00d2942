#pragma once
// The names gamepad controls are known by, beside the key names (engine/input/KeyNames.h):
// GetKey("PadA") reads a gamepad button as GetKey("Space") reads a key. The layout is
// SDL's game controller layout (Xbox positions), whatever the pad's make.
//
// Names: PadA PadB PadX PadY PadBack PadGuide PadStart PadLeftStick PadRightStick
// PadLeftShoulder PadRightShoulder PadUp PadDown PadLeft PadRight. The four directions
// are the d-pad or the left stick pushed past half way. Lookup ignores case.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PadNames {
 public:
  // One past the last control; controls are 0..kCount-1, SDL_GameControllerButton order.
  static constexpr int kCount = 15;
  static constexpr int kUp = 11;
  static constexpr int kDown = 12;
  static constexpr int kLeft = 13;
  static constexpr int kRight = 14;

  static bool IsKnown(const std::string& name);
  static std::optional<int> ControlOf(const std::string& name);
  static const std::string& NameOf(int control);
  static std::vector<std::string> AllNames();
};

}  // namespace engine
