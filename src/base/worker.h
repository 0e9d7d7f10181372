#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace dicehaven {

// A thread of its own that works out answers away from the frame, one task after the other, in the order given by the
// one thread that gives them. The thread starts with the first task. A task must own what it reads: its answer is all
// it shares. Destruction waits for the task under way and drops those not begun, whose futures then hold a broken
// promise.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();

  template <class Task>
  std::future<std::invoke_result_t<Task&>> Start(Task task) {
    using Answer = std::invoke_result_t<Task&>;
    auto job = std::make_shared<std::packaged_task<Answer()>>(std::move(task));
    std::future<Answer> answer = job->get_future();
    Push([job] { (*job)(); });
    return answer;
  }

 private:
  void Push(std::function<void()> task);
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> waiting_;
  // Last, so that it stops before what it reads is gone.
  std::jthread thread_;
};

}  // namespace dicehaven
