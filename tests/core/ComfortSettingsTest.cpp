/*
 * Checks how comfort settings are bound, stored and read back, using the static ComfortSettings
 * calls on one side and direct PlayerPrefs writes on the other. Binding tests run ordered tables
 * in which an accepted row changes what later rows may use. Store tests go round the binding
 * calls, so a kept value that misses an outside change shows up as a stale read. The rest cover
 * stored values that are out of range or unknown, and the strength of reduced shake.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTestSupport.h"
#include "core/ComfortSettings.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Tests count on built-in values at their start, such as Jump on Space. GoogleTest builds a new
// fixture, and so a new clean, for each test.
class ComfortSettingsTest : public ::testing::Test {
 protected:
  coretest::CleanState clean;
};

TEST_F(ComfortSettingsTest, KeysAreRefusedWhenAnotherActionOrTheMenusUseThem) {
  // Row order matters, since bindings carry over. Jump moves to K, then back to Space, and Left
  // ends on J. A refusal gives the name of the action holding the key, "menus" or "unknown key".
  const struct {
    ComfortAction action;
    const char* key;
    bool bound;
    const char* reason;
  } cases[] = {
      {ComfortAction::Jump, "K", true, ""},
      {ComfortAction::Jump, "A", false, "Left"},        // left's other key
      {ComfortAction::Shake, "Right", false, "Right"},  // right's main key
      {ComfortAction::Left, "Escape", false, "menus"},
      {ComfortAction::Left, "Return", false, "menus"},
      {ComfortAction::Left, "Nope", false, "unknown key"},
      {ComfortAction::Jump, "Space", true, ""},  // its own key again
      {ComfortAction::Left, "j", true, ""},      // any case, stored by its name
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(ComfortSettings::TryBind(c.action, c.key, reason), c.bound) << c.key;
    if (!c.bound) {
      EXPECT_EQ(reason, c.reason) << c.key;
    }
  }
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "Space");
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Left), "J");
  // The old main key is free for another action now.
  std::string reason;
  EXPECT_TRUE(ComfortSettings::TryBind(ComfortAction::Shake, "Left", reason)) << reason;
}

TEST_F(ComfortSettingsTest, PadControlsBindForThePadAndAreRefusedLikeKeys) {
  // Jump must take PadRightShoulder before Shake asks for it, or the second row would have no
  // conflict to report.
  const struct {
    ComfortAction action;
    const char* control;
    bool bound;
    const char* reason;
  } cases[] = {
      {ComfortAction::Jump, "PadRightShoulder", true, ""},
      {ComfortAction::Shake, "PadRightShoulder", false, "Jump"},  // now jump's
      {ComfortAction::Left, "PadY", false, "Shake"},              // shake's built-in control
      {ComfortAction::Left, "PadB", false, "menus"},              // back
      {ComfortAction::Left, "PadStart", false, "menus"},          // pause
      {ComfortAction::Left, "PadX", false, "menus"},              // the hint
      {ComfortAction::Left, "PadNope", false, "unknown key"},
      {ComfortAction::Right, "padleftshoulder", true, ""},  // any case, stored by its name
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(ComfortSettings::TryBindPad(c.action, c.control, reason), c.bound) << c.control;
    if (!c.bound) {
      EXPECT_EQ(reason, c.reason) << c.control;
    }
  }
  EXPECT_EQ(ComfortSettings::BoundPad(ComfortAction::Jump), "PadRightShoulder");
  EXPECT_EQ(ComfortSettings::BoundPad(ComfortAction::Right), "PadLeftShoulder");
  // All five attempts for Left were refused, so it still has its built-in control: a refusal
  // leaves the old binding alone.
  EXPECT_EQ(ComfortSettings::BoundPad(ComfortAction::Left), "PadLeft");
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "Space")
      << "a pad binding leaves the keys";
  std::string reason;
  EXPECT_FALSE(ComfortSettings::TryBind(ComfortAction::Jump, "H", reason)) << "H opens the hint";
  EXPECT_EQ(reason, "menus");
  // Despite its name, ResetKeys restores pad bindings too, which is why Jump returns to PadA.
  ComfortSettings::ResetKeys();
  EXPECT_EQ(ComfortSettings::BoundPad(ComfortAction::Jump), "PadA");
}

// Bound keys are kept between reads; anything that changes the store is seen at once.
TEST_F(ComfortSettingsTest, BoundKeysFollowEveryChangeOfTheStore) {
  auto& prefs = engine::PlayerPrefs::Instance();
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "Space");
  // Writes under the prefix plus the action's name without calling TryBind, so a cache refreshed
  // only by TryBind would still answer Space here.
  prefs.SetString(std::string(ComfortSettings::kKeyPrefix) + "Jump",
                  "K");  // as a transfer code does
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "K");
  prefs.DeleteKey(std::string(ComfortSettings::kKeyPrefix) + "Jump");
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "Space");
  prefs.SetString(std::string(ComfortSettings::kKeyPrefix) + "Left", "J");
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Left), "J");
  prefs.DeleteAll();
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Left), "Left");
}

// The play buttons read these every frame: kept between reads, each change seen at once.
TEST_F(ComfortSettingsTest, ButtonAndShakeSettingsFollowEveryChangeOfTheStore) {
  // Each stored value differs from its built-in one, so a stale read cannot pass by chance. The
  // lambdas capture nothing, which lets them convert to plain function pointers, and the two flags
  // are read as 0 or 1.
  struct Case {
    const char* key;
    int stored;
    int (*read)();
    int builtIn;
  } cases[] = {
      {ComfortSettings::kButtonSizeKey, 0, [] { return ComfortSettings::buttonSize(); }, 1},
      {ComfortSettings::kButtonOpacityKey, 50, [] { return ComfortSettings::buttonOpacity(); },
       100},
      {ComfortSettings::kLeftHandedKey, 1, [] { return int(ComfortSettings::leftHanded()); }, 0},
      {ComfortSettings::kReducedShakeKey, 1, [] { return int(ComfortSettings::reducedShake()); },
       0},
  };
  auto& prefs = engine::PlayerPrefs::Instance();
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), c.builtIn) << c.key;
    prefs.SetInt(c.key, c.stored);  // as a transfer code does
    EXPECT_EQ(c.read(), c.stored) << c.key;
    prefs.DeleteKey(c.key);
    EXPECT_EQ(c.read(), c.builtIn) << c.key;
    // Stored once more so that DeleteAll below has a value to remove for every setting.
    prefs.SetInt(c.key, c.stored);
  }
  prefs.DeleteAll();
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.builtIn) << c.key;
}

TEST_F(ComfortSettingsTest, StoredValuesOutsideTheirRangeReadAsTheNearestStep) {
  // Size 9 is read as the top step, 2, which scales buttons by 1.25; an opacity of 0 is raised to
  // 20.
  engine::PlayerPrefs::Instance().SetInt(ComfortSettings::kButtonSizeKey, 9);
  EXPECT_EQ(ComfortSettings::buttonSize(), 2);
  EXPECT_FLOAT_EQ(ComfortSettings::ButtonScale(), 1.25f);
  engine::PlayerPrefs::Instance().SetInt(ComfortSettings::kButtonOpacityKey, 0);
  EXPECT_EQ(ComfortSettings::buttonOpacity(), 20);  // never invisible
  // An unknown key name falls back to the built-in key, so the action is never left without one.
  engine::PlayerPrefs::Instance().SetString(std::string(ComfortSettings::kKeyPrefix) + "Jump",
                                            "NoSuchKey");
  EXPECT_EQ(ComfortSettings::BoundKey(ComfortAction::Jump), "Space");
}

TEST_F(ComfortSettingsTest, ReducedShakeCalmsShakesButDoesNotStopThem) {
  EXPECT_FLOAT_EQ(ComfortSettings::ShakeFactor(), 1.f);
  ComfortSettings::SetReducedShake(true);
  // Only bounds are checked, so the exact factor may be tuned: 0.4 would pass, while 0 or 0.5
  // would fail.
  EXPECT_GT(ComfortSettings::ShakeFactor(), 0.f);
  EXPECT_LT(ComfortSettings::ShakeFactor(), 0.5f);
}

}  // namespace
