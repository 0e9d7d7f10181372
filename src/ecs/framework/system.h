#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ecs/framework/context.h"

namespace dicehaven::ecs {

// Something a feature runs: once at the start, and in the passes of every frame.
class System {
 public:
  virtual ~System() = default;

  virtual void Initialize() {}
  virtual void RunFrame() {}
  virtual void Cleanup() {}
  virtual void TearDown() {}

  // Its class for the log, or the name it goes by.
  std::string Name() const;

  // A system that runs only when something has changed raises flags[index] then, from now on, and says yes; one that
  // runs in every frame says no.
  virtual bool WakeThrough(WakeFlags& /*flags*/, size_t /*index*/) { return false; }

 protected:
  // The members of a family share one class, and each goes by the name that its row of the family's table gives it, so
  // that the log tells them apart. The name outlives the system.
  void GoBy(const char* name) { alias_ = name; }

 private:
  const char* alias_ = nullptr;
};

// Systems and other features, run in the order they were added. One that throws is reported and the rest go on.
class Feature : public System {
 public:
  explicit Feature(std::string name = {}) : name_(std::move(name)) {}

  template <class Child, class... Arguments>
  Child& Add(Arguments&&... arguments) {
    Child* child = new Child(std::forward<Arguments>(arguments)...);
    // Few systems run in frames, clean up or tear down; the others are not even called in those passes.
    Adopt(child, {kOverrides<decltype(&Child::RunFrame)>, kOverrides<decltype(&Child::Cleanup)>,
                  kOverrides<decltype(&Child::TearDown)>});
    return *child;
  }
  // One made elsewhere: a system or feature of a floor above, handed to this one where the tree is built. It is called
  // in every pass, as it may run, clean up or tear down.
  System& Add(std::unique_ptr<System> child) {
    System* system = child.release();
    Adopt(system, {true, true, true});
    return *system;
  }

  const std::string& FeatureName() const { return name_; }

  void Initialize() final;
  void RunFrame() final;
  void Cleanup() final;
  void TearDown() final;
  // A feature sleeps while all its children do.
  bool WakeThrough(WakeFlags& flags, size_t index) final;

 private:
  template <class Step>
  static constexpr bool kOverrides = !std::is_same_v<Step, void (System::*)()>;

  struct Passes {
    bool runs, cleans_up, tears_down;
  };
  void Adopt(System* child, Passes passes);

  std::string name_;
  // For each child, whether it may have something to do in this frame. Its collectors write here, so it outlives the
  // children.
  WakeFlags awake_;
  std::vector<std::unique_ptr<System>> children_;
  // Once the tree is initialised, the features among them that have nothing to do in that pass are left out.
  std::vector<System*> cleaning_, tearing_down_;
};

// The entities that have woken a reactive system and passed its filter.
template <class E>
using Batch = std::span<const std::reference_wrapper<E>>;

// The part of a reactive system that is the same for both contexts.
class ReactiveCore {
 protected:
  // Calls `step`, and reports what it throws under the system's name.
  static void Guard(System& system, Entity& entity, void (*step)(System&, Entity&));

  Collector collector_;
  std::vector<EntityRef<Entity>> woken_by_;
};

// Runs in a frame in which its triggers have fired since its last run. All entities are filtered before the first is
// executed; what it changes itself wakes it in the next frame.
template <class E, class Base>
class ReactiveSystem : public Base, ReactiveCore {
 public:
  bool WakeThrough(WakeFlags& flags, size_t index) final {
    collector_.RaiseOnCollect(flags, index);
    return true;
  }

  void RunFrame() final {
    if (collector_.IsEmpty()) return;
    woken_by_.clear();
    batch_.clear();
    collector_.TakeInto(woken_by_);
    for (const auto& entity : woken_by_) {
      if (Filter(static_cast<E&>(*entity))) batch_.emplace_back(static_cast<E&>(*entity));
    }
    if (!batch_.empty()) ExecuteBatch(batch_);
    woken_by_.clear();
  }

 protected:
  template <class Contexts, std::same_as<Trigger<E>>... Triggers>
  explicit ReactiveSystem(Contexts& contexts, const Triggers&... triggers) : Base(contexts) {
    (WakeOn(contexts.template Of<E>(), triggers), ...);
  }

  virtual bool Filter(const E&) const { return true; }
  virtual void Execute(E&) {}
  // Override this one instead to act once, however many entities there are.
  virtual void ExecuteBatch(Batch<E> entities) {
    for (E& entity : entities) {
      Guard(*this, entity,
            [](System& self, Entity& one) { static_cast<ReactiveSystem&>(self).Execute(static_cast<E&>(one)); });
    }
  }

 private:
  void WakeOn(Context& context, const Trigger<E>& trigger) {
    collector_.Watch(context.GroupFor(trigger.matcher.rule), trigger.change);
  }

  std::vector<std::reference_wrapper<E>> batch_;
};

}  // namespace dicehaven::ecs
