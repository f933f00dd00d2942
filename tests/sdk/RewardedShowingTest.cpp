// A showing pays its callback once, on the close, and only after its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/RewardedShowing.h"

namespace {

struct Case {
  const char* name;
  std::string events;  // S start, R reward, C close, X cancel (a failed show)
  int paid;
};

// Each S hands over a callback that adds one to the caller's paid, so two paid showings leave 2
// there.
void Play(RewardedShowing& showing, const std::string& events, int& paid) {
  for (char e : events) {
    switch (e) {
      case 'S':
        showing.Start([&paid] { ++paid; });
        break;
      case 'R':
        showing.Reward();
        break;
      case 'C':
        showing.Close();
        break;
      case 'X':
        showing.Cancel();
        break;
    }
  }
}

// In "RSC" the reward comes before any showing and is not kept for the next one, so the close pays
// 0. In "SRCRC" the first close pays 1 and the second R and C find nothing left to pay.
TEST(RewardedShowing, PaysOnceOnTheCloseAfterTheReward) {
  const Case cases[] = {
      {"watched", "SRC", 1},
      {"closed before the reward", "SCR", 0},
      {"closed twice", "SRCC", 1},
      {"a late reward and close", "SRCRC", 1},
      {"the reward of an earlier showing", "RSC", 0},
      {"two showings", "SRCSRC", 2},
      {"a failed show", "SXRC", 0},
      {"no showing", "RC", 0},
  };
  for (const Case& c : cases) {
    RewardedShowing showing;
    int paid = 0;
    Play(showing, c.events, paid);
    EXPECT_EQ(paid, c.paid) << c.name;
    EXPECT_FALSE(showing.waiting()) << c.name;
  }
}

TEST(RewardedShowing, TheCallbackMayStartTheNextShowing) {
  RewardedShowing showing;
  int second = 0;
  // The outer callback calls Start while Close is still running, so Close must be done with its
  // own state first, or it would wipe the showing just begun.
  showing.Start([&] { showing.Start([&] { ++second; }); });
  showing.Reward();
  showing.Close();
  EXPECT_TRUE(showing.waiting());
  EXPECT_FALSE(showing.rewarded());
  showing.Reward();
  showing.Close();
  EXPECT_EQ(second, 1);
}

}  // namespace
