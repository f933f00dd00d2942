// Work reaches the main thread: at once when posted there, at the next Drain from
// another thread, in posting order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/MainThreadQueue.h"

TEST(MainThreadQueue, PostToMainRunsAtOnceOnTheMainThreadAndQueuesFromAnother) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.PostToMain([&] { ran.push_back(1); });
  EXPECT_EQ(ran, std::vector<int>{1});

  std::thread worker([&] {
    queue.PostToMain([&] { ran.push_back(2); });
    queue.PostToMain([&] { ran.push_back(3); });
  });
  worker.join();
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(queue.pending(), 2u);
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AnotherMainThreadQueuesWorkFromThisOne) {
  MainThreadQueue queue;
  std::thread other([&] { queue.SetMainThread(std::this_thread::get_id()); });
  other.join();
  bool ran = false;
  queue.PostToMain([&] { ran = true; });
  EXPECT_FALSE(ran);
  queue.Drain();
  EXPECT_TRUE(ran);
}
