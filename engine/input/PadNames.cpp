/*
 * Converts between gamepad control numbers and their names, ignoring case when reading a name. A
 * control's number is simply its index in one fixed array, so both directions and the full listing
 * rest on that array's order.
 */
#include "engine/input/PadNames.h"

#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <cctype>

namespace engine {
namespace {

// Reordering these strings renumbers the controls. The array's size is fixed by kCount: an extra
// name fails to compile, but a missing one compiles and leaves an empty string at the end.
const std::array<std::string, PadNames::kCount>& Names() {
  static const std::array<std::string, PadNames::kCount> names = {"PadA",
                                                                  "PadB",
                                                                  "PadX",
                                                                  "PadY",
                                                                  "PadBack",
                                                                  "PadGuide",
                                                                  "PadStart",
                                                                  "PadLeftStick",
                                                                  "PadRightStick",
                                                                  "PadLeftShoulder",
                                                                  "PadRightShoulder",
                                                                  "PadUp",
                                                                  "PadDown",
                                                                  "PadLeft",
                                                                  "PadRight"};
  return names;
}

// Ties the direction constants to SDL's numbering at compile time; the strings above are not
// covered and must be kept in step by hand.
static_assert(SDL_CONTROLLER_BUTTON_DPAD_UP == PadNames::kUp &&
                  SDL_CONTROLLER_BUTTON_DPAD_RIGHT == PadNames::kRight,
              "pad controls follow SDL's button order");

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool PadNames::IsKnown(const std::string& name) { return ControlOf(name).has_value(); }

// Compares lower-cased copies one by one, so "padup" matches "PadUp" at index 11, which is kUp.
std::optional<int> PadNames::ControlOf(const std::string& name) {
  const std::string wanted = Lower(name);
  for (int i = 0; i < kCount; ++i) {
    if (Lower(Names()[i]) == wanted) return i;
  }
  return std::nullopt;
}

const std::string& PadNames::NameOf(int control) {
  static const std::string none;
  // The range test runs before the array is indexed, so -1 or 15 yields the empty string.
  return control >= 0 && control < kCount ? Names()[control] : none;
}

std::vector<std::string> PadNames::AllNames() { return {Names().begin(), Names().end()}; }

}  // namespace engine
