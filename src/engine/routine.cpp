/*
 * Runs coroutines as tasks in a per-run list. Starting a routine lists it and runs it to its first
 * wait; each later pass tests the wait's condition and resumes the innermost suspended coroutine.
 * A wait finds its task through the scheduler's `current`, so it can suspend only a coroutine that
 * `ResumeIfDue` is running. Stopping a task or losing its owner only marks it, and the next pass
 * destroys it.
 */
#include "engine/routine.h"

#include <typeinfo>
#include <vector>

#include "base/guard.h"
#include "base/per_run.h"
#include "engine/clock.h"
#include "engine/internal/frame_steps.h"

namespace dicehaven {

// A started routine, with the innermost of the routines it awaits and what that one waits for.
struct RoutineTask {
  // `waiting` reads the member, since the parameter has been moved from by then; `routine` must
  // therefore stay declared before it.
  RoutineTask(Routine routine, std::weak_ptr<const void> owner, const std::type_info& owner_type)
      : routine(std::move(routine)),
        waiting(this->routine.coroutine_),
        owner(std::move(owner)),
        owner_type(owner_type) {}

  bool IsRunning() const { return !stopped && !owner.expired() && !routine.coroutine_.done(); }

  Routine routine;
  std::coroutine_handle<> waiting;
  std::function<bool()> wait_is_over;
  std::weak_ptr<const void> owner;
  const std::type_info& owner_type;
  bool stopped = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  RoutineTask* current = nullptr;
};

void ResumeIfDue(RoutineTask& task) {
  // A routine may start another, which runs inside this call.
  RoutineTask* const outer = std::exchange(PerRun<Scheduler>().current, &task);
  try {
    if (!task.wait_is_over || task.wait_is_over()) task.waiting.resume();
    // Rethrows what the outermost routine's promise caught. A failure in an awaited routine gets
    // there through its caller, which may catch it on the way.
    task.routine.await_resume();
  } catch (const std::exception& failure) {
    task.stopped = true;
    ReportFault("a routine of " + TypeName(task.owner_type), failure.what());
  }
  PerRun<Scheduler>().current = outer;
}

Routine RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

void ResumeRoutines() {
  auto& tasks = PerRun<Scheduler>().tasks;
  // Routines started during this pass have had their turn.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->IsRunning()) ResumeIfDue(*tasks[i]);
  }
  // Erased after the loop, so that the indexes hold and a routine that stops itself keeps its
  // frame while its body runs.
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

// Jumps straight into the awaited routine; when that ends, its final suspend jumps back to
// `caller`.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
  coroutine_.promise().caller = caller;
  return coroutine_;
}

void Routine::await_resume() const {
  if (const auto failure = coroutine_.promise().failure) std::rethrow_exception(failure);
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
  RoutineTask& task = *PerRun<Scheduler>().current;
  task.waiting = routine;
  task.wait_is_over = std::move(is_over_);
}

// The time counts from this call, not from the `co_await`.
Wait Seconds(float seconds) {
  return {[due = Clock::Now() + seconds - kTimeSlack] { return Clock::Now() >= due; }, false};
}

Wait NextFrame() {
  return {[frame = Clock::FrameCount()] { return Clock::FrameCount() > frame; }, false};
}

Wait Until(std::function<bool()> condition) { return {std::move(condition), true}; }

// A tween that was killed or lost its target also counts as over, so the routine goes on.
Wait operator co_await(const Tween& tween) {
  return Until([tween] { return !tween.IsRunning(); });
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->stopped = true;
}

RoutineOwner::RoutineOwner() = default;
RoutineOwner::~RoutineOwner() = default;

// The routines watch a lifetime of their own, so `StopAllRoutines` can end them without disabling
// the callbacks wrapped by `WhileAlive`.
RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
  if (!routines_) routines_ = std::make_unique<Lifetime>();
  const auto task = std::make_shared<RoutineTask>(std::move(routine), routines_->Watch(), typeid(*this));
  PerRun<Scheduler>().tasks.push_back(task);
  ResumeIfDue(*task);
  return RoutineHandle(task);
}

RoutineHandle RoutineOwner::After(float seconds, std::function<void()> action) {
  return StartRoutine(RunAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle RoutineOwner::When(std::function<bool()> condition, std::function<void()> action) {
  return StartRoutine(RunAfter(Until(std::move(condition)), std::move(action)));
}

void RoutineOwner::StopAllRoutines() { routines_.reset(); }

}  // namespace dicehaven
