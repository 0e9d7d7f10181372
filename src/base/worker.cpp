/*
 * Runs queued tasks on a single thread, with the mutex guarding the queue but not held while a
 * task runs.
 */
#include "base/worker.h"

namespace dicehaven {

Worker::~Worker() {
  {
    const std::scoped_lock lock(mutex_);
    // After a stop request the wait in Work still returns true while tasks are queued, so they
    // must go first.
    waiting_.clear();
  }
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void Worker::Push(std::function<void()> task) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(task));
  }
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
  wake_.notify_one();
}

void Worker::Work(std::stop_token stop) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
      task = std::move(waiting_.front());
      waiting_.pop_front();
    }
    task();
  }
}

}  // namespace dicehaven
