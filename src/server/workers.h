#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dicehaven::server {

// Threads for tasks that wait, on a disk or on another server, and so must stay off the threads that serve players.
// Destruction waits for the tasks under way and drops the others.
class Workers {
 public:
  Workers(int threads, size_t max_waiting);

  // False, and the task is dropped, when too many are waiting.
  bool Submit(std::function<void()> task);

 private:
  void Work(std::stop_token stop);

  size_t max_waiting_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> waiting_;
  std::vector<std::jthread> threads_;
};

}  // namespace dicehaven::server
