#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/lifetime.h"
#include "engine/tween.h"

namespace dicehaven {

// A procedure that spans frames. It runs up to its first wait when it is started, and is resumed after the systems
// and views of a frame, first in first out.
//
//   Routine CountUp(int target) {
//     co_await Seconds(2.5f);
//     while (shown_ < target) { Show(++shown_); co_await NextFrame(); }
//   }
//
// It can also await a tween or another routine. Write routines as functions that take their arguments by value: a
// lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
  void await_resume() const;

 private:
  friend struct RoutineTask;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

struct Routine::promise_type {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
  };

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> is_over, bool may_skip) : is_over_(std::move(is_over)), may_skip_(may_skip) {}

  bool await_ready() const { return may_skip_ && is_over_(); }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}

 private:
  std::function<bool()> is_over_;
  bool may_skip_;
};

// Game time. Even zero waits until the frame's systems have run.
Wait Seconds(float seconds);
Wait NextFrame();
// Tested at once and then once a frame. Capture only references and plain values here: GCC 12 destroys the captures
// of a lambda written inside a co_await twice.
Wait Until(std::function<bool()> condition);
Wait operator co_await(const Tween& tween);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<struct RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

// Routines end with their owner. Hiding a view does not stop them.
class RoutineOwner {
 public:
  RoutineOwner();
  virtual ~RoutineOwner();

  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle After(float seconds, std::function<void()> action);
  // Runs `action` at once if the condition already holds.
  RoutineHandle When(std::function<bool()> condition, std::function<void()> action);
  void StopAllRoutines();

  // Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return lifetime_.Bind(std::move(callback));
  }

 private:
  Lifetime lifetime_;
  std::unique_ptr<Lifetime> routines_;
};

}  // namespace dicehaven
