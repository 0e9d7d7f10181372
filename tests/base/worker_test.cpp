// The thread that works out answers away from the frame.

#include "base/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace dicehaven {
namespace worker_test {

TEST(Worker, AnswersInTheOrderOfItsTasksOnAThreadOfItsOwn) {
  Worker worker;
  std::vector<std::future<std::pair<int, std::thread::id>>> answers;
  for (int task = 0; task < 50; ++task)
    answers.push_back(worker.Start([task] { return std::pair(task, std::this_thread::get_id()); }));
  const std::thread::id first = answers.front().get().second;
  EXPECT_NE(first, std::this_thread::get_id());
  for (int task = 1; task < 50; ++task) {
    const auto [number, thread] = answers[task].get();
    EXPECT_EQ(number, task);
    EXPECT_EQ(thread, first);
  }
}

// A game that quits while it thinks: the task under way ends, and those not begun are dropped unanswered. The first
// task goes on until the second has been let go of.
TEST(Worker, DestructionFinishesTheTaskUnderWayAndDropsTheRest) {
  std::atomic<bool> begun = false, dropped = false;
  std::future<int> under_way, waiting;
  std::jthread watcher;
  {
    Worker worker;
    under_way = worker.Start([&] {
      begun = true;
      while (!dropped) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return 1;
    });
    auto held = std::make_shared<int>(2);
    watcher = std::jthread([&, watch = std::weak_ptr(held)] {
      while (!watch.expired()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      dropped = true;
    });
    waiting = worker.Start([held = std::move(held)] { return *held; });
    while (!begun) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(under_way.get(), 1);
  EXPECT_THROW(waiting.get(), std::future_error);
}

}  // namespace worker_test
}  // namespace dicehaven
