/*
 * Runs queued tasks on a fixed set of threads, oldest first, with one mutex guarding the queue.
 */
#include "server/workers.h"

#include "base/log.h"

namespace dicehaven::server {

Workers::Workers(int threads, size_t max_waiting) : max_waiting_(max_waiting) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

bool Workers::Submit(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  // Tasks already under way don't count towards the bound.
  if (waiting_.size() >= max_waiting_) return false;
  waiting_.push_back(std::move(task));
  wake_.notify_all();
  return true;
}

void Workers::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true when a stop finds tasks still queued, so the second test is what
  // drops them.
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> task = std::move(waiting_.front());
    waiting_.pop_front();
    // A long task must hold up neither `Submit` nor the other threads.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
    }
    lock.lock();
  }
}

}  // namespace dicehaven::server
