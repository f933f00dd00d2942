/*
 * Keeps the comfort choices in PlayerPrefs and answers reads from small caches. The getters go
 * through StoredInt or StoredBinding, which reread a value only when the store's generation
 * differs from the one they noted, so setters write to the store alone. Size and opacity are
 * clamped both when written and when read. TryBind and TryBindPad turn a name into its standard
 * spelling, then StoreBinding checks it against the reserved names and the other actions before
 * writing.
 */
#include "core/ComfortSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// One action's built-in controls. A stored choice replaces `primary` or `pad`, while `others` stay
// in force. `name` is also the ending of the preference keys and the reason given when another
// action holds a control.
struct ActionKeys {
  ComfortAction action;
  const char* name;
  const char* primary;
  std::vector<std::string> others;
  const char* pad;  // the gamepad control
};

// A row's position is its slot in StoredBinding's cache, so adding a row means enlarging that
// cache too.
const std::array<ActionKeys, 4>& Table() {
  static const std::array<ActionKeys, 4> table = {
      {{ComfortAction::Left, "Left", "Left", {"A"}, "PadLeft"},
       {ComfortAction::Right, "Right", "Right", {"D"}, "PadRight"},
       {ComfortAction::Jump, "Jump", "Space", {"W", "Up", "P"}, "PadA"},
       {ComfortAction::Shake, "Shake", "S", {}, "PadY"}}};
  return table;
}

const ActionKeys& Row(ComfortAction action) {
  for (const auto& row : Table()) {
    if (row.action == action) return row;
  }
  // Reached only by a value outside the enum's four; the first row keeps the returned reference
  // valid.
  return Table().front();
}

// Keys and pad controls the menus, the window, the focus and the hint keep for themselves.
bool Reserved(const std::string& key) {
  static const std::array<const char*, 15> reserved = {
      "Escape",  "Return",   "KeypadEnter", "Tab",        "F11",
      "LeftAlt", "RightAlt", "LeftShift",   "RightShift", "Backspace",
      "H",       "PadB",     "PadStart",    "PadGuide",   "PadX"};
  // Compares exact spelling, so callers pass the standard name of the key or control.
  return std::any_of(reserved.begin(), reserved.end(), [&](const char* r) { return key == r; });
}

engine::PlayerPrefs& Prefs() { return engine::PlayerPrefs::Instance(); }

// The movers ask for their keys every frame: read from the store only when it changed.
// `prefix` is kKeyPrefix or kPadPrefix.
const std::string& StoredBinding(ComfortAction action, const char* prefix) {
  struct Cached {
    // The largest value marks an entry as not yet read, so the first request goes to the store.
    std::uint64_t generation = UINT64_MAX;
    std::string key;
  };
  static std::array<Cached, 8> cache;
  const bool pad = std::string_view(prefix) == ComfortSettings::kPadPrefix;
  // Keys use slots 0 to 3 and pad controls 4 to 7: Jump is row 2, so its key is in slot 2 and its
  // pad control in slot 6.
  Cached& entry = cache[static_cast<std::size_t>(&Row(action) - Table().data()) + (pad ? 4u : 0u)];
  if (entry.generation != Prefs().generation()) {
    entry.key = Prefs().GetString(std::string(prefix) + Row(action).name, "");
    entry.generation = Prefs().generation();
  }
  return entry.key;
}

// The play buttons and the shakes ask for their settings every frame: as the bindings,
// read from the store only when it changed. `key` is one of the class's key constants.
int StoredInt(const char* key, int fallback) {
  struct Cached {
    std::uint64_t generation = UINT64_MAX;
    int value = 0;
  };
  // The map keeps views of the key text, not copies, so a key must outlive the map, as the class's
  // constants do. The fallback is cached as well: each key needs the same fallback at every call.
  static std::map<std::string_view, Cached> cache;
  Cached& c = cache[key];
  if (c.generation != Prefs().generation()) {
    c.value = Prefs().GetInt(key, fallback);
    c.generation = Prefs().generation();
  }
  return c.value;
}

// The action holding `name` (other than `except`) as key or pad control, or null.
const ActionKeys* HolderOf(const std::string& name, ComfortAction except) {
  for (const auto& row : Table()) {
    if (row.action == except) continue;
    // Looks at the bindings in force, not the table's, so a main key that an action has given up
    // is free for another.
    const std::vector<std::string> keys = ComfortSettings::KeysOf(row.action);
    if (std::find(keys.begin(), keys.end(), name) != keys.end()) return &row;
    if (ComfortSettings::BoundPad(row.action) == name) return &row;
  }
  return nullptr;
}

}  // namespace

int ComfortSettings::buttonSize() { return std::clamp(StoredInt(kButtonSizeKey, 1), 0, 2); }
void ComfortSettings::SetButtonSize(int step) {
  Prefs().SetInt(kButtonSizeKey, std::clamp(step, 0, 2));
}
float ComfortSettings::ButtonScale() {
  static constexpr std::array<float, 3> scales = {0.8f, 1.f, 1.25f};
  // buttonSize() is clamped to 0..2, which keeps this index inside the three scales.
  return scales[static_cast<std::size_t>(buttonSize())];
}

namespace {
// Integer division rounds down, so half a step is added first. With step 25, 62 gives 74 / 25 = 2,
// hence 50, and 63 gives 75 / 25 = 3, hence 75.
int NearestMultiple(int value, int step) { return (value + step / 2) / step * step; }
}  // namespace

int ComfortSettings::NearestVolumeStep(int percent) {
  return NearestMultiple(std::clamp(percent, 0, 100), kVolumeStepPercent);
}

int ComfortSettings::NearestOpacityStep(int percent) {
  // The clamp lifts anything below the lowest offered step: 20 becomes 50 and stays 50 after
  // rounding.
  return NearestMultiple(std::clamp(percent, kMinOfferedOpacity, 100), kOpacityStepPercent);
}

int ComfortSettings::buttonOpacity() {
  // Accepts a wider range than the screen offers: a stored 30 is used as 30, and a stored 5
  // becomes 20.
  return std::clamp(StoredInt(kButtonOpacityKey, 100), 20, 100);
}
void ComfortSettings::SetButtonOpacity(int percent) {
  Prefs().SetInt(kButtonOpacityKey, std::clamp(percent, 20, 100));
}

bool ComfortSettings::leftHanded() { return StoredInt(kLeftHandedKey, 0) != 0; }
void ComfortSettings::SetLeftHanded(bool on) { Prefs().SetInt(kLeftHandedKey, on ? 1 : 0); }

bool ComfortSettings::reducedShake() { return StoredInt(kReducedShakeKey, 0) != 0; }
void ComfortSettings::SetReducedShake(bool on) { Prefs().SetInt(kReducedShakeKey, on ? 1 : 0); }
float ComfortSettings::ShakeFactor() { return reducedShake() ? kReducedShakeFactor : 1.f; }

const char* ComfortSettings::ActionName(ComfortAction action) { return Row(action).name; }

std::string ComfortSettings::BoundKey(ComfortAction action, const std::string& fallback) {
  const std::string& stored = StoredBinding(action, kKeyPrefix);
  // An empty entry, meaning no choice was made, or a name KeyNames does not know gives the
  // fallback.
  return engine::KeyNames::IsKnownKey(stored) ? stored : fallback;
}

std::string ComfortSettings::BoundKey(ComfortAction action) {
  return BoundKey(action, Row(action).primary);
}

std::vector<std::string> ComfortSettings::KeysOf(ComfortAction action) {
  std::vector<std::string> keys = {BoundKey(action)};
  const auto& others = Row(action).others;
  keys.insert(keys.end(), others.begin(), others.end());
  return keys;
}

namespace {

// Stores `name` (a known key or pad control) as the action's binding under `prefix`,
// unless the menus need it or another action holds it.
bool StoreBinding(ComfortAction action, std::optional<std::string> name, const char* prefix,
                  std::string& reason) {
  if (!name) {
    reason = "unknown key";
    return false;
  }
  if (Reserved(*name)) {
    reason = "menus";
    return false;
  }
  // The action itself is left out of the search, so binding a key it already has succeeds.
  if (const ActionKeys* holder = HolderOf(*name, action)) {
    reason = holder->name;
    return false;
  }
  Prefs().SetString(std::string(prefix) + ComfortSettings::ActionName(action), *name);
  return true;
}

}  // namespace

bool ComfortSettings::TryBind(ComfortAction action, const std::string& key, std::string& reason) {
  auto code = engine::KeyNames::ScancodeOf(key);
  // Going to the scancode and back yields KeyNames' own spelling, which the exact comparisons in
  // Reserved and HolderOf rely on.
  return StoreBinding(action, code ? std::optional(engine::KeyNames::NameOf(*code)) : std::nullopt,
                      kKeyPrefix, reason);
}

std::string ComfortSettings::BoundPad(ComfortAction action) {
  const std::string& stored = StoredBinding(action, kPadPrefix);
  // IsKnown comes first because the result of ControlOf is dereferenced without another test.
  return engine::PadNames::IsKnown(stored)
             ? engine::PadNames::NameOf(*engine::PadNames::ControlOf(stored))
             : std::string(Row(action).pad);
}

bool ComfortSettings::TryBindPad(ComfortAction action, const std::string& control,
                                 std::string& reason) {
  auto code = engine::PadNames::ControlOf(control);
  return StoreBinding(action, code ? std::optional(engine::PadNames::NameOf(*code)) : std::nullopt,
                      kPadPrefix, reason);
}

void ComfortSettings::ResetKeys() {
  for (const auto& row : Table()) {
    // Deletes the entries instead of writing defaults: later reads find an empty string and fall
    // back to the table.
    Prefs().DeleteKey(std::string(kKeyPrefix) + row.name);
    Prefs().DeleteKey(std::string(kPadPrefix) + row.name);
  }
}
