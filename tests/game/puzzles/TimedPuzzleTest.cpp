/*
 * Runs a press-and-hold block, a countdown, a shake controller and a turning-tile puzzle inside a
 * PuzzleWorld and checks when, and how often, they react. The derived fixtures build their objects
 * in the constructor, attach a listener that records into the fixture, and run one frame before
 * the test body starts. The ice and countdown fixtures raise their own frame counter just before
 * the world steps, so an event is stamped with the frame that caused it. Thirty frames make one
 * second, and timing checks allow one frame of rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Random.h"
#include "game/puzzles/L_3IceItem.h"
#include "game/puzzles/L_Puzzle.h"
#include "game/puzzles/MoreTime.h"
#include "game/puzzles/ShakePhoneLevelCtrl.h"
#include "game/puzzles/ShakePhoneLevelItem.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

using engine::GameObject;
using puzzletest::ScreenOf;

class TimedPuzzleTest : public ::testing::Test {
 protected:
  puzzletest::PuzzleWorld world;
};

class IceTest : public TimedPuzzleTest {
 protected:
  IceTest() {
    GameObject* g = GameObject::Create("Ice");
    g->AddComponent<engine::BoxCollider2D>()->set_size({1.f, 1.f});
    ice = g->AddComponent<L_3IceItem>();
    ice->triggerEvent.AddListener([this] { firedAtFrame.push_back(frame); });
    world.Frames(1);
  }
  // Steps one frame at a time, because a single call for the whole hold would stamp its events
  // with the same frame number.
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      world.Frames(1);
    }
  }
  void Press() {
    ++frame;
    world.Press(ScreenOf({0.1f, 0.1f}));
  }
  void Release() {
    ++frame;
    world.Release(ScreenOf({0.1f, 0.1f}));
  }

  L_3IceItem* ice = nullptr;
  int frame = 0;
  std::vector<int> firedAtFrame;
};

// Five seconds are 150 frames and the hold lasts 190, which leaves more than a second in which a
// repeated firing would add another entry.
TEST_F(IceTest, HoldingForTheNeededSecondsFiresOnce) {
  Press();
  EXPECT_TRUE(ice->isPress);
  const int pressFrame = frame;
  Hold(5 * 30 + 40);
  ASSERT_EQ(firedAtFrame.size(), 1u);
  const int after = firedAtFrame[0] - pressFrame;
  EXPECT_GE(after, 149);
  EXPECT_LE(after, 151) << "five seconds after the press";
  EXPECT_EQ(ice->curTime, ice->needTime) << "the count stays at needTime while held";
  Release();
  EXPECT_FALSE(ice->isPress);
  EXPECT_EQ(ice->curTime, 0);
}

// The checks fall after 20, 40 and 70 held frames, ten frames away from the marks at 30 and 60, so
// a frame of rounding cannot change the number of visible stages.
TEST_F(IceTest, StagesShowOnePerCountedSecondAndHideOnRelease) {
  std::vector<GameObject*> stages;
  for (int i = 0; i < 3; ++i) {
    stages.push_back(GameObject::Create("Stage" + std::to_string(i)));
    stages.back()->SetActive(false);
    ice->stageList.emplace_back(stages.back());
  }
  auto shown = [&] {
    int n = 0;
    for (GameObject* s : stages) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  Press();
  Hold(20);
  EXPECT_EQ(shown(), 0);
  Hold(20);  // past 1 s
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(stages[0]->activeSelf());
  Hold(30);  // past 2 s
  EXPECT_EQ(shown(), 2);
  Release();
  EXPECT_EQ(shown(), 0) << "a release starts the melt over";
}

// The release comes three frames before the fifth second. A count that survived it would fire
// during the 90 idle frames, and a leftover 4 would let the second press fire after about 30
// frames instead of 150.
TEST_F(IceTest, ReleasingEarlyFiresNothingAndTheNextPressStartsAgain) {
  Press();
  Hold(147);  // 4.9 s
  EXPECT_EQ(ice->curTime, 4);
  Release();
  EXPECT_EQ(ice->curTime, 0);
  Hold(90);
  EXPECT_TRUE(firedAtFrame.empty());
  Press();
  const int pressFrame = frame;
  Hold(160);
  ASSERT_EQ(firedAtFrame.size(), 1u);
  EXPECT_GE(firedAtFrame[0] - pressFrame, 149);
}

// With needTime at 2 the event is due 60 frames after the press, and ClearTime comes at 40. The
// next 90 frames would be enough for a fresh two-second count, so the empty list also shows that a
// press still held does not start one.
TEST_F(IceTest, ClearTimeCancelsTheCount) {
  ice->needTime = 2;
  Press();
  Hold(40);
  EXPECT_EQ(ice->curTime, 1);
  ice->ClearTime();
  EXPECT_EQ(ice->curTime, 0);
  Hold(90);
  EXPECT_TRUE(firedAtFrame.empty());
  EXPECT_TRUE(ice->isPress) << "ClearTime leaves the press";
}

class CountdownTest : public TimedPuzzleTest {
 protected:
  // The timer sits on its own object outside the inactive root, so it can run while the display is
  // off; StartTimer has to switch the root on.
  CountdownTest() {
    GameObject* root = GameObject::Create("Countdown");
    root->SetActive(false);
    timer = GameObject::Create("Timer")->AddComponent<MoreTime>();
    timer->cdRoot = root;
    timer->cdText = GameObject::Create("Text", root->transform())->AddComponent<engine::TextMesh>();
    timer->timeOutEvent.AddListener([this] { timeouts.push_back(frame); });
    world.Frames(1);
  }
  // Runs frames and notes at which frame each new number appeared.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      world.Frames(1);
      Note();
    }
  }
  // Stores changes only: thirty frames showing "3" give one entry, stamped with the first. A
  // number set by StartTimer itself needs a call right after it, since Run looks only after a
  // step.
  void Note() {
    const std::string& text = timer->cdText->text;
    if (!text.empty() && (shown.empty() || shown.back().first != text))
      shown.emplace_back(text, frame);
  }

  MoreTime* timer = nullptr;
  int frame = 0;
  std::vector<std::pair<std::string, int>> shown;
  std::vector<int> timeouts;
};

// A delay of 3 puts the numbers at frames 0, 30, 60 and 90. Running on to 150 leaves two seconds
// in which a further number, time-out or sound would show.
TEST_F(CountdownTest, CountsDownEverySecondAndTimesOutWithTheZero) {
  timer->delayTime = 3;
  timer->StartTimer();
  Note();
  EXPECT_TRUE(timer->cdRoot->activeSelf());
  Run(5 * 30);
  ASSERT_EQ(shown.size(), 4u);
  const char* expected[] = {"3", "2", "1", "0"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].first, expected[i]);
    EXPECT_NEAR(shown[i].second, 30 * i, 1) << expected[i];
  }
  ASSERT_EQ(timeouts.size(), 1u);
  EXPECT_EQ(timeouts[0], shown[3].second) << "the time-out comes with the 0";
  EXPECT_EQ(world.CountSound("Sound/CountDown"), 4);
  EXPECT_TRUE(timer->cdRoot->activeSelf()) << "the display stays until ClearTimer";
  timer->ClearTimer();
  EXPECT_FALSE(timer->cdRoot->activeSelf());
}

// No frame has run when the text and the time-out are checked, so StartTimer does both before it
// returns.
TEST_F(CountdownTest, ZeroDelayShowsZeroOnceAndTimesOutAtOnce) {
  timer->delayTime = 0;
  timer->StartTimer();
  EXPECT_EQ(timer->cdText->text, "0");
  EXPECT_EQ(timeouts.size(), 1u);
  Run(60);
  EXPECT_EQ(timeouts.size(), 1u);
  EXPECT_EQ(world.CountSound("Sound/CountDown"), 1);
}

// After 45 frames the screen shows 4 while curTime is already 3, one lower. The next StartTimer
// begins from delayTime, not from that leftover. A first count still alive would time out at frame
// 150, within the 166 frames run here.
TEST_F(CountdownTest, ClearTimerStopsAndAnotherStartBeginsAgain) {
  timer->delayTime = 5;
  timer->StartTimer();
  Run(45);
  EXPECT_EQ(timer->cdText->text, "4");
  timer->ClearTimer();
  Run(90);
  EXPECT_EQ(timer->cdText->text, "4");
  EXPECT_EQ(timer->curTime, 3) << "not reset by ClearTimer";
  timer->StartTimer();
  EXPECT_EQ(timer->cdText->text, "5");
  Run(31);
  EXPECT_EQ(timer->cdText->text, "4");
  EXPECT_TRUE(timeouts.empty());
}

// Whole x values from -3 to 3 make 7 and y values from 2 to 7 make 6. Sixty shakes of three items
// draw 180 of each, and every value has to turn up.
TEST_F(TimedPuzzleTest, ShakeFlingsEveryItemLooseAtIntegerVelocities) {
  auto* ctrl = GameObject::Create("Shake")->AddComponent<ShakePhoneLevelCtrl>();
  ctrl->OnShake();  // empty list: nothing
  std::vector<ShakePhoneLevelItem*> items;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = GameObject::Create("Block");
    g->transform()->SetPosition({static_cast<float>(i) * 2.f, 0.f, 0.f});
    auto* item = g->AddComponent<ShakePhoneLevelItem>();
    item->rig2D = g->AddComponent<engine::Rigidbody2D>();
    item->rig2D->set_bodyType(engine::RigidbodyType2D::Kinematic);
    item->boxCoolider2D = g->AddComponent<engine::BoxCollider2D>();
    ctrl->itemList.emplace_back(item);
    items.push_back(item);
  }
  world.Frames(1);
  // A fixed seed repeats the same draws in each run, so the coverage check at the end gives a
  // steady result.
  engine::Random::Global().Seed(11);
  std::vector<bool> seenX(7, false), seenY(6, false);
  for (int shake = 0; shake < 60; ++shake) {
    ctrl->OnShake();
    for (auto* item : items) {
      EXPECT_FALSE(item->boxCoolider2D->enabled());
      EXPECT_EQ(item->rig2D->bodyType(), engine::RigidbodyType2D::Dynamic);
      const glm::vec2 v = item->rig2D->velocity();
      ASSERT_EQ(v.x, std::round(v.x));
      ASSERT_EQ(v.y, std::round(v.y));
      ASSERT_GE(v.x, -3.f);
      ASSERT_LE(v.x, 3.f);
      ASSERT_GE(v.y, 2.f);
      ASSERT_LE(v.y, 7.f);
      // Shifts each range to start at 0: x = -3 goes to index 0 and x = 3 to 6. The range asserts
      // must come first, or a stray value would write outside the vector.
      seenX[static_cast<std::size_t>(v.x + 3)] = true;
      seenY[static_cast<std::size_t>(v.y - 2)] = true;
    }
  }
  EXPECT_EQ(seenX, std::vector<bool>(7, true));
  EXPECT_EQ(seenY, std::vector<bool>(6, true));
}

class RotationPuzzleTest : public TimedPuzzleTest {
 protected:
  RotationPuzzleTest() {
    puzzle = GameObject::Create("Puzzle")->AddComponent<L_Puzzle>();
    for (int i = 0; i < 4; ++i) {
      GameObject* tile = GameObject::Create("Tile" + std::to_string(i + 1), puzzle->transform());
      tile->transform()->SetEulerAngles({10.f, 0.f, 45.f});  // a tilt that the turn drops
      puzzle->tsfList.emplace_back(tile->transform());
    }
    puzzle->rightEvent.AddListener([this] { ++solved; });
    world.Frames(1);
  }
  L_Puzzle* puzzle = nullptr;
  int solved = 0;
};

// The fixture fills neither list, so the component has done it by the end of the first frame.
TEST_F(RotationPuzzleTest, StartAppendsTargetsAndZeroCounts) {
  EXPECT_EQ(puzzle->targetIndexList, (std::vector<std::int32_t>{2, 2, 3, 2}));
  EXPECT_EQ(puzzle->indexList, (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// The count of piece 1 stays at 6 and is reduced to 2 only for the comparison with its target. The
// seven later turns bring the others to 2, 3 and 2, and the last of them solves the puzzle.
TEST_F(RotationPuzzleTest, TurnsAreCountedModuloFour) {
  gametest::LogLines log;
  for (int i = 0; i < 6; ++i) puzzle->AddRotate(1);
  EXPECT_EQ(puzzle->indexList[0], 6);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "add rotate 1  is Right False"), 6);
  const glm::vec3 e = puzzle->tsfList[0]->eulerAngles();
  EXPECT_NEAR(e.x, 0.f, 1e-3f) << "tilts are dropped";
  // Each turn takes 90 degrees off z: 45 - 540 + 720 = 225. The two added circles keep the
  // argument positive, because fmod keeps its sign.
  EXPECT_NEAR(e.z, std::fmod(45.f - 6 * 90.f + 720.f, 360.f), 1e-2f);
  // Piece 1 stands at 6 = 2 (mod 4); the rest completes 2, 2, 3, 2.
  const std::vector<int> turns{2, 2, 3, 3, 3, 4, 4};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(solved, 0) << "before turn " << i;
    puzzle->AddRotate(turns[i]);
  }
  EXPECT_EQ(solved, 1);
  EXPECT_TRUE(puzzle->isRight);
  puzzle->AddRotate(4);
  EXPECT_EQ(puzzle->indexList[3], 2) << "solved: later turns do nothing";
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "add rotate 4  is Right True"), 1);
}

// Piece numbers start at 1, so 0 and 5 lie just outside the range; each costs one error line and
// changes no count.
TEST_F(RotationPuzzleTest, PieceNumbersOutsideOneToFourAreRefused) {
  gametest::LogLines log;
  puzzle->AddRotate(0);
  puzzle->AddRotate(5);
  EXPECT_EQ(puzzle->indexList, (std::vector<std::int32_t>{0, 0, 0, 0}));
  int errors = 0;
  for (auto& [level, line] : log.lines) errors += level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 2);
}

}  // namespace
