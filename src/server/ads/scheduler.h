#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace dicehaven::server {

// One thread that runs each task at its time, so that an answer can wait without holding the thread that serves.
// Destruction drops the tasks that have not run.
class Scheduler {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Scheduler(size_t max_waiting);
  ~Scheduler();

  // False, and the task is not taken, when too many are waiting.
  bool At(Clock::time_point time, std::function<void()> task);

 private:
  void Run(std::stop_token stop);

  size_t max_waiting_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::multimap<Clock::time_point, std::function<void()>> tasks_;
  std::jthread thread_;
};

}  // namespace dicehaven::server
