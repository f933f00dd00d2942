// The simulator's stand-in HYKB pages answer the paths the title table gives.
#include <gtest/gtest.h>
#include <httplib.h>

#include "sdk/sim/StoreSimulator.h"

// Start returns the port to connect to, so the test needs no fixed one.
TEST(StoreSimulatorPages, GameAndForumPagesAnswer) {
  StoreSimulator sim;
  const int port = sim.Start();
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);
  auto game = client.Get("/a/10231.htm");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->status, 200);
  EXPECT_NE(game->body.find("HYKB game 10231"), std::string::npos);
  auto forum = client.Get("/f/10232.htm");
  ASSERT_TRUE(forum);
  EXPECT_NE(forum->body.find("HYKB forum 10232"), std::string::npos);
  // The path with a parent step must be refused with 404. The assertion before it shows that this
  // is an answer from the simulator and not a failed connection.
  auto other = client.Get("/a/../etc.htm");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}
