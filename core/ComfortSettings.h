#pragma once
// The player's comfort settings, kept in the preferences and read where they apply
// (the play buttons, the unit's keys, object shakes), so a change takes effect at
// once and survives a restart:
//   on-screen button size (three steps) and opacity, a left-handed layout (jump on the
//   left, walking on the right), calmer shaking of the scene, and the main key of
//   walking left/right, jumping and shaking, and its gamepad control. The other keys of
//   an action stay.
// Music and effect volumes are the SoundManager's own.
#include <string>
#include <vector>

#include "core/ComfortAction.h"

class ComfortSettings {
 public:
  static constexpr const char* kButtonSizeKey =
      "comfortButtonSize";  // int 0 small, 1 normal, 2 large
  static constexpr const char* kButtonOpacityKey =
      "comfortButtonOpacity";                                         // int percent: 100, 75, 50
  static constexpr const char* kLeftHandedKey = "comfortLeftHanded";  // int 0/1
  static constexpr const char* kReducedShakeKey = "comfortReducedShake";  // int 0/1
  static constexpr const char* kKeyPrefix = "comfortKey.";  // + action name: a key name
  static constexpr const char* kPadPrefix = "comfortPad.";  // + action name: a pad control
  static constexpr float kReducedShakeFactor = 0.25f;
  // The steps the comfort screen offers: volumes 100, 75, .. 0; opacity 100, 75, 50.
  static constexpr int kVolumeStepPercent = 25;
  static constexpr int kOpacityStepPercent = 25;
  static constexpr int kMinOfferedOpacity = 50;
  // The offered step nearest to a percentage (one from a hand-made code, say).
  static int NearestVolumeStep(int percent);
  static int NearestOpacityStep(int percent);

  static int buttonSize();
  static void SetButtonSize(int step);
  static float ButtonScale();  // 0.8, 1 or 1.25
  static int buttonOpacity();
  static void SetButtonOpacity(int percent);
  static bool leftHanded();
  static void SetLeftHanded(bool on);
  static bool reducedShake();
  static void SetReducedShake(bool on);
  static float ShakeFactor();  // what object shakes are multiplied by

  static const char* ActionName(ComfortAction action);
  // The action's main key: the player's choice, else `fallback` (the built-in one).
  static std::string BoundKey(ComfortAction action, const std::string& fallback);
  static std::string BoundKey(ComfortAction action);  // with the built-in fallback
  // Every key of an action now: the main key and the fixed others.
  static std::vector<std::string> KeysOf(ComfortAction action);
  // Makes `key` the action's main key. Refused (false, `reason` naming the clash) for an
  // unknown key, a key the menus need, or a key of another action.
  static bool TryBind(ComfortAction action, const std::string& key, std::string& reason);
  // The action's gamepad control: the player's choice, else the built-in one
  // (PadLeft, PadRight, PadA, PadY).
  static std::string BoundPad(ComfortAction action);
  // Makes a pad control (PadNames) the action's control, refused as TryBind refuses.
  static bool TryBindPad(ComfortAction action, const std::string& control, std::string& reason);
  // Back to the built-in keys and pad controls.
  static void ResetKeys();
};
