#include "ecs/framework/system.h"

#include "base/guard.h"

namespace dicehaven::ecs {
namespace {

// The name is worked out only when there is something to report.
template <class Step>
void RunGuarded(System& system, const Step& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    ReportFault(system.Name(), failure.what());
  }
}

void RunEach(const auto& systems, void (System::*step)()) {
  for (const auto& system : systems) RunGuarded(*system, [&] { (*system.*step)(); });
}

}  // namespace

std::string System::Name() const { return alias_ ? alias_ : TypeName(typeid(*this)); }

void Feature::Adopt(System* child, bool cleans_up, bool tears_down) {
  children_.emplace_back(child);
  Collector* waker = child->Waker();
  awake_.push_back(waker ? kWoken : kAlwaysAwake);
  if (waker) waker->RaiseOnCollect(awake_, awake_.size() - 1);
  if (cleans_up) cleaning_.push_back(child);
  if (tears_down) tearing_down_.push_back(child);
}

void Feature::Initialize() {
  RunEach(children_, &System::Initialize);
  // The tree is whole by now, and the children have left out of their passes what has nothing to do in them.
  const auto idle_in = [](std::vector<System*> Feature::*pass) {
    return [=](System* child) {
      const auto* feature = dynamic_cast<const Feature*>(child);
      return feature && (feature->*pass).empty();
    };
  };
  std::erase_if(cleaning_, idle_in(&Feature::cleaning_));
  std::erase_if(tearing_down_, idle_in(&Feature::tearing_down_));
}
void Feature::RunFrame() {
  for (size_t i = NextRaised(awake_, 0); i < children_.size(); i = NextRaised(awake_, i + 1)) {
    // One that is woken again while it runs runs again in the next frame.
    if (awake_[i] == kWoken) awake_[i] = kAsleep;
    RunGuarded(*children_[i], [&] { children_[i]->RunFrame(); });
  }
}
void Feature::Cleanup() { RunEach(cleaning_, &System::Cleanup); }
void Feature::TearDown() { RunEach(tearing_down_, &System::TearDown); }

void ReactiveCore::Guard(System& system, Entity& entity, void (*step)(System&, Entity&)) {
  RunGuarded(system, [&] { step(system, entity); });
}

}  // namespace dicehaven::ecs
