/*
 * Drives four door locks by calling their press methods directly, then compares their digits,
 * lights, colours and texts. The shared fixture builds the scene, an active door and an inactive
 * target; each derived fixture then adds one lock, fills in its fields and runs a frame so that
 * its start-up code sees them. Opening shows in two ways: the lock's own flag, and the door and
 * target having swapped their active states. The puzzle world records started sounds, so tests run
 * a frame before counting them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/LocalClock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Random.h"
#include "game/puzzles/L4Button.h"
#include "game/puzzles/L9ClickButton.h"
#include "game/puzzles/LNumber.h"
#include "game/puzzles/LTime.h"
#include "game/scripting/TriggerBase.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

using engine::Color;
using engine::GameObject;

const Color kNormal{0.2f, 0.2f, 0.2f, 1.f};
const Color kActive{0.f, 0.8f, 1.f, 1.f};

// A door (active) and a target (inactive) that a lock switches when it opens.
class LockTest : public ::testing::Test {
 protected:
  LockTest() {
    door = GameObject::Create("Door");
    target = GameObject::Create("Target");
    target->SetActive(false);
  }
  // The clock source is static and outlives the fixture, so a fixed time set by one test would
  // otherwise still be in force in the next.
  ~LockTest() override { LocalClock::Reset(); }

  // Sets only the two fields that every lock here shares. The caller has to fill in the others
  // before it runs the first frame.
  template <typename T>
  T* MakeLock() {
    T* lock = GameObject::Create("Lock")->AddComponent<T>();
    lock->doorObject = door;
    lock->targetObject = target;
    return lock;
  }
  // Needs both halves of the switch: a door that is gone while the target is still hidden does not
  // count as opened.
  bool Opened() const { return !door->activeSelf() && target->activeSelf(); }
  engine::TextMesh* MakeText(const std::string& name, const std::string& text) {
    auto* t = GameObject::Create(name)->AddComponent<engine::TextMesh>();
    t->text = text;
    return t;
  }

  puzzletest::PuzzleWorld world;
  GameObject* door = nullptr;
  GameObject* target = nullptr;
};

class L4ButtonTest : public LockTest {
 protected:
  L4ButtonTest() {
    lock = MakeLock<L4Button>();
    lock->normalColor = kNormal;
    lock->activeColor = kActive;
    // Both lists run in parallel: index i in each belongs to code position i, which is the index
    // that ShowNumber and AddNumber take.
    for (int i = 0; i < 4; ++i) {
      lock->bigSRList.emplace_back(
          GameObject::Create("Big")->AddComponent<engine::SpriteRenderer>());
      lock->smaSRList.emplace_back(
          GameObject::Create("Small")->AddComponent<engine::SpriteRenderer>());
    }
    world.Frames(1);  // Start draws the start code
  }
  L4Button* lock = nullptr;
};

// The default code is 1, 3, 2, 4. The start values allowed here (2 or 3, then 1, then 3, then 1 or
// 2) differ from it in all four positions, so a fresh lock is never open or partly solved.
TEST_F(L4ButtonTest, StartNeverEqualsTheDefaultCode) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    // Seeding has to come before Start, which draws the code again from the global generator.
    // Eight fixed seeds make the run repeatable.
    engine::Random::Global().Seed(seed);
    lock->Start();
    EXPECT_TRUE(lock->num1 == 2 || lock->num1 == 3) << lock->num1;
    EXPECT_EQ(lock->num2, 1);
    EXPECT_EQ(lock->num3, 3);
    EXPECT_TRUE(lock->num4 == 1 || lock->num4 == 2) << lock->num4;
  }
}

TEST_F(L4ButtonTest, EachValueShowsItsColourPair) {
  struct Case {
    int value;
    Color big, small;
  };
  for (const Case& c : {Case{1, kActive, kActive}, Case{2, kActive, kNormal},
                        Case{3, kNormal, kNormal}, Case{4, kNormal, kActive}}) {
    // Position index 2 is the third digit, so num3 is the field that ShowNumber(2) reads.
    lock->num3 = c.value;
    lock->ShowNumber(2);
    EXPECT_EQ(lock->bigSRList[2]->color, c.big) << c.value;
    EXPECT_EQ(lock->smaSRList[2]->color, c.small) << c.value;
  }
}

// Setting the digits by hand removes the random start. Values cycle from 1 to 4 and wrap: the
// third position goes 3, 4, 1, 2, hence its three presses. The flag must stay false before each of
// the nine presses and turn true on the last.
TEST_F(L4ButtonTest, OpensOnTheCodeFromAKnownStart) {
  lock->num1 = 3;
  lock->num2 = 1;
  lock->num3 = 3;
  lock->num4 = 2;
  // Presses per position to reach 1, 3, 2, 4: two, two, three, two.
  const std::vector<int> presses{0, 0, 1, 1, 2, 2, 2, 3, 3};
  for (std::size_t i = 0; i < presses.size(); ++i) {
    EXPECT_FALSE(lock->result) << "before press " << i;
    lock->AddNumber(presses[i]);
  }
  EXPECT_TRUE(lock->result);
  EXPECT_TRUE(Opened());
  world.Frames(1);
  EXPECT_EQ(world.CountSound("Sound/OpenDoor"), 1);
  EXPECT_EQ(world.CountSound("Sound/TriggerButton"), 9);

  world.Frames(60);  // the effect channels free up
  lock->AddNumber(0);
  world.Frames(1);
  EXPECT_EQ(lock->num1, 1) << "opened: the press changes nothing";
  EXPECT_EQ(world.CountSound("Sound/TriggerButton"), 10) << "but still clicks";
  EXPECT_EQ(world.CountSound("Sound/OpenDoor"), 1);
}

// Valid positions are 0 to 3, so 4 and -1 lie just outside either end. Each call must log one
// error, which makes two in all.
TEST_F(L4ButtonTest, BadIndexIsRefusedWithAnError) {
  gametest::LogLines log;
  const int before = lock->num1;
  lock->AddNumber(4);
  lock->AddNumber(-1);
  EXPECT_EQ(lock->num1, before);
  int errors = 0;
  for (auto& [level, line] : log.lines) errors += level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 2);
}

class L9ClickButtonTest : public LockTest {
 protected:
  L9ClickButtonTest() {
    lock = MakeLock<L9ClickButton>();
    lock->normalColor = kNormal;
    for (int i = 0; i < 9; ++i) {
      // The button and its light sit on one object and share an index, so buttons[i], btnList[i]
      // and imageList[i] all mean cell i.
      GameObject* b = GameObject::Create("Button" + std::to_string(i));
      buttons.push_back(b->AddComponent<TriggerBase>());
      lock->btnList.emplace_back(buttons.back());
      lock->imageList.emplace_back(b->AddComponent<engine::SpriteRenderer>());
    }
    world.Frames(1);
  }
  // Collects the lit cells in ascending order, so expected lists must be sorted to compare equal.
  std::vector<int> OnLights() const {
    std::vector<int> on;
    for (int i = 0; i < 9; ++i) {
      if (lock->stateList[static_cast<std::size_t>(i)]) on.push_back(i);
    }
    return on;
  }

  L9ClickButton* lock = nullptr;
  std::vector<TriggerBase*> buttons;
};

TEST_F(L9ClickButtonTest, EveryLightShowsItsOffColourFromTheStart) {
  for (const auto& image : lock->imageList) EXPECT_EQ(image->color, kNormal);
  EXPECT_FALSE(lock->result);
  EXPECT_FALSE(Opened());
}

TEST_F(L9ClickButtonTest, APressTogglesItsRowAndColumnNeighbours) {
  struct Case {
    int pressed;
    std::vector<int> on;
  };
  // Cells are numbered row by row in a 3 by 3 grid. Cell 4 has all four neighbours, a corner such
  // as 0 has two, and an edge such as 3 has three: 2 is next to 3 in number but sits at the end of
  // the row above, so it must stay off.
  const Case cases[] = {{4, {1, 3, 4, 5, 7}}, {0, {0, 1, 3}}, {2, {1, 2, 5}}, {3, {0, 3, 4, 6}},
                        {5, {2, 4, 5, 8}},    {6, {3, 6, 7}}, {8, {5, 7, 8}}, {1, {0, 1, 2, 4}}};
  for (const Case& c : cases) {
    // Only the states are cleared, not the colours. Lights 4, 5 and 7 still show the on colour
    // from the first case when cell 0 is pressed, so the colour checks pass only if a press
    // repaints all the lights.
    lock->stateList.assign(9, false);
    buttons[static_cast<std::size_t>(c.pressed)]->OnTrigger();
    EXPECT_EQ(OnLights(), c.on) << "pressed " << c.pressed;
    for (int i = 0; i < 9; ++i) {
      const bool on = std::find(c.on.begin(), c.on.end(), i) != c.on.end();
      EXPECT_EQ(lock->imageList[static_cast<std::size_t>(i)]->color,
                on ? L9ClickButton::kOnColor : kNormal);
    }
  }
}

// Each cell is toggled an odd number of times by these five presses. Cell 1, for example, is hit
// by 0, 2 and 4, and cell 4 only by itself, so all nine end up on, and not before the last press.
TEST_F(L9ClickButtonTest, CornersAndCentreTurnEveryLightOnAndOpen) {
  for (int i : {0, 2, 4, 6}) {
    buttons[static_cast<std::size_t>(i)]->OnTrigger();
    EXPECT_FALSE(lock->result);
  }
  buttons[8]->OnTrigger();
  EXPECT_TRUE(lock->result);
  EXPECT_TRUE(Opened());
  buttons[4]->OnTrigger();
  world.Frames(1);
  EXPECT_EQ(OnLights().size(), 9u) << "opened: presses change nothing";
  // Five presses to solve it plus one after opening: a press on an opened lock still clicks but
  // does not open the door again.
  EXPECT_EQ(world.CountSound("Sound/TriggerButton"), 6);
  EXPECT_EQ(world.CountSound("Sound/OpenDoor"), 1);
}

class LNumberTest : public LockTest {
 protected:
  LNumberTest() {
    lock = MakeLock<LNumber>();
    // Letters can't be mistaken for a digit or a question mark, so they show whether a display has
    // been rewritten yet.
    lock->textMesh1 = MakeText("D1", "A");
    lock->textMesh2 = MakeText("D2", "B");
    lock->textMesh = MakeText("Both", "AB");
    world.Frames(1);
  }
  LNumber* lock = nullptr;
};

TEST_F(LNumberTest, DisplaysStartFromTheTemplateAndShowUnsetDigitsAsQuestionMarks) {
  EXPECT_EQ(lock->textMesh1->text, "A");
  lock->AddNumber1();
  EXPECT_EQ(lock->number1, 0);
  EXPECT_EQ(lock->textMesh1->text, "0");
  EXPECT_EQ(lock->textMesh2->text, "?");
  EXPECT_EQ(lock->textMesh->text, "(0?)");
  struct Case {
    int from, to;
  };
  // An unset digit is -1, so the first press gives 0 rather than 1, and 9 wraps round to 0.
  for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{8, 9}, Case{9, 0}}) {
    EXPECT_EQ(LNumber::NextDigit(c.from), c.to) << c.from;
  }
}

// The default target is 3 and 9. Starting from -1, the first digit needs four presses and the
// second ten, so after nine presses it stands at 8 and the lock must still be shut.
TEST_F(LNumberTest, OpensAtTheTargetPairAndFreezesTheDisplays) {
  for (int i = 0; i < 4; ++i) lock->AddNumber1();  // 0, 1, 2, 3
  for (int i = 0; i < 9; ++i) {
    lock->AddNumber2();
    EXPECT_FALSE(lock->isFinish) << "digit 2 at " << lock->number2;
  }
  lock->AddNumber2();  // 9
  EXPECT_TRUE(lock->isFinish);
  EXPECT_TRUE(Opened());
  EXPECT_EQ(lock->textMesh->text, "(39)");
  lock->AddNumber1();
  EXPECT_EQ(lock->textMesh1->text, "3") << "opened: no more refreshes";
}

TEST_F(LNumberTest, ABrokenFormatIsLoggedAndTheDigitsStillShow) {
  gametest::LogLines log;
  // The second placeholder is never closed and its index is out of range. The display then falls
  // back to the bare digits, "0?", without the brackets, and the log line has to name the field at
  // fault.
  lock->tempStr = "({0}{5)";
  lock->AddNumber1();
  EXPECT_EQ(lock->textMesh->text, "0?");
  bool named = false;
  for (auto& [level, line] : log.lines) named = named || line.find("tempStr") != std::string::npos;
  EXPECT_TRUE(named);
}

class LTimeTest : public LockTest {
 protected:
  LTimeTest() {
    lock = MakeLock<LTime>();
    lock->tm1 = MakeText("T1", "");
    lock->tm2 = MakeText("T2", "");
    lock->tm3 = MakeText("T3", "");
    lock->tm4 = MakeText("T4", "");
    world.Frames(1);
  }
  // The lambda holds its own copy of the time, so the clock stands still until the next call.
  void SetClock(int hour, int minute) {
    DateTime now;
    now.year = 2024;
    now.hour = hour;
    now.minute = minute;
    LocalClock::SetSource([now] { return now; });
  }
  void PressDigit(int digit) {
    switch (digit) {
      case 1:
        lock->AddNumber1();
        break;
      case 2:
        lock->AddNumber2();
        break;
      case 3:
        lock->AddNumber3();
        break;
      default:
        lock->AddNumber4();
        break;
    }
  }
  LTime* lock = nullptr;
};

// The digits start at 00:00 and go up by one per press. For 14:30 that is one press on the first,
// four on the second and three on the third; the lock must stay shut at each step on the way.
TEST_F(LTimeTest, OpensOnThePressThatSpellsTheLocalTime) {
  struct Case {
    int hour, minute;
    std::vector<int> presses;  // digit pressed, in order; the lock opens on the last
  };
  const Case cases[] = {
      {9, 5, {2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4}},
      {14, 30, {1, 2, 2, 2, 2, 3, 3, 3}},
      {0, 1, {4}},
      {23, 59, {1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    // One lock serves all the cases, so the digits, the flag and both objects go back to their
    // closed state first.
    lock->num1 = lock->num2 = lock->num3 = lock->num4 = 0;
    lock->result = false;
    door->SetActive(true);
    target->SetActive(false);
    SetClock(c.hour, c.minute);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      EXPECT_FALSE(lock->result) << c.hour << ":" << c.minute << " before press " << i;
      PressDigit(c.presses[i]);
    }
    EXPECT_TRUE(lock->result) << c.hour << ":" << c.minute;
    EXPECT_TRUE(Opened());
  }
  EXPECT_EQ(lock->tm4->text, "9");
}

// The digits as the device shows the time, on a 24-hour or a 12-hour clock.
TEST_F(LTimeTest, OpensAtTheHourOfEitherClock) {
  struct Case {
    int hour, minute;
    int digit1, digit2;  // the hour entered
    bool opens;
  };
  // The hour matches as it stands or in its 12-hour form, where 0 becomes 12. So 15:40 accepts 15
  // and 03, and 0:10 accepts 00 and 12, but 12:05 refuses 00. An entered hour is not converted: 21
  // does not open at 9:00.
  const Case cases[] = {
      {15, 40, 1, 5, true}, {15, 40, 0, 3, true}, {0, 10, 0, 0, true}, {0, 10, 1, 2, true},
      {12, 5, 1, 2, true},  {12, 5, 0, 0, false}, {9, 0, 0, 9, true},  {9, 0, 2, 1, false},
      {21, 0, 0, 9, true},  {3, 40, 1, 5, false},
  };
  for (const Case& c : cases) {
    lock->result = false;
    door->SetActive(true);
    target->SetActive(false);
    SetClock(c.hour, c.minute);
    lock->num1 = c.digit1;
    lock->num2 = c.digit2;
    lock->num3 = c.minute / 10;
    lock->num4 = c.minute % 10;
    // The digits were written straight to the fields, so Refresh is called by hand to make the
    // comparison that a press would make.
    lock->Refresh();
    EXPECT_EQ(lock->result, c.opens)
        << c.hour << ":" << c.minute << " entered " << c.digit1 << c.digit2;
  }
}

TEST_F(LTimeTest, DoesNotOpenWhenTheClockReachesTheShownTime) {
  SetClock(9, 59);
  lock->num1 = 1;  // the digits read 10:00
  lock->Refresh();
  EXPECT_FALSE(lock->result);
  SetClock(10, 0);
  world.Frames(3);
  EXPECT_FALSE(lock->result) << "compared only on a press";
  lock->AddNumber4();
  lock->AddNumber4();
  // Ten presses in all take the last digit from 0 through 9 and back to 0, so the shown time
  // matches again on a real press.
  for (int i = 0; i < 8; ++i) lock->AddNumber4();  // back to 0: 10:00
  EXPECT_TRUE(lock->result);
}

}  // namespace
