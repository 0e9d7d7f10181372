/*
 * Keeps tasks in a multimap by due time, filled by callers under a mutex, while a single thread
 * sleeps until the earliest is due, takes it out and runs it.
 */
#include "server/ads/scheduler.h"

namespace dicehaven::server {

Scheduler::Scheduler(size_t max_waiting)
    : max_waiting_(max_waiting), thread_([this](std::stop_token stop) { Run(stop); }) {}

Scheduler::~Scheduler() {
  thread_.request_stop();
  thread_.join();
}

bool Scheduler::At(Clock::time_point time, std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    if (tasks_.size() >= max_waiting_) return false;
    tasks_.emplace(time, std::move(task));
  }
  wake_.notify_one();
  return true;
}

void Scheduler::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (tasks_.empty()) {
      wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
      continue;
    }
    const auto first = tasks_.begin();
    if (const Clock::time_point due = first->first; due > Clock::now()) {
      // Or until a task comes that is due sooner; only this thread takes tasks away.
      wake_.wait_until(lock, stop, due, [this, due] { return tasks_.begin()->first < due; });
      continue;
    }
    // The task leaves the map before the lock is released, and runs without it, so that it may
    // itself call At, which takes the same mutex, and a slow task does not block callers.
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace dicehaven::server
