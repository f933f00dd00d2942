/*
 * Queues work under a mutex and runs it on the main thread.
 */
#include "sdk/MainThreadQueue.h"

void MainThreadQueue::PostToMain(std::function<void()> work) {
  if (!work) return;
  if (std::this_thread::get_id() == mainThread_.load()) {
    work();
  } else {
    Post(std::move(work));
  }
}

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    // The lock covers only the swap, so work that runs below can post again without deadlocking,
    // and lands in the emptied items_.
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  for (auto& work : batch) work();
  return batch.size();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}
