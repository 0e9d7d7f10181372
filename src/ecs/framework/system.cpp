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

void Feature::Adopt(System* child, Passes passes) {
  children_.emplace_back(child);
  if (passes.cleans_up) cleaning_.push_back(child);
  if (passes.tears_down) tearing_down_.push_back(child);
  // One that has nothing to do in a frame never runs in one, and a sleeper runs once at the start.
  const size_t flag = awake_.Add();
  if (!passes.runs) return;
  if (child->WakeThrough(awake_, flag)) {
    awake_.Raise(flag);
  } else {
    awake_.KeepUp(flag);
  }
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
  for (size_t i = awake_.NextUp(0); i < children_.size(); i = awake_.NextUp(i + 1)) {
    // One that is woken again while it runs runs again in the next frame.
    awake_.Lower(i);
    RunGuarded(*children_[i], [&] { children_[i]->RunFrame(); });
  }
}

bool Feature::WakeThrough(WakeFlags& flags, size_t index) {
  awake_.StandFor(flags, index);
  return true;
}

void Feature::Cleanup() { RunEach(cleaning_, &System::Cleanup); }
void Feature::TearDown() { RunEach(tearing_down_, &System::TearDown); }

void ReactiveCore::Guard(System& system, Entity& entity, void (*step)(System&, Entity&)) {
  RunGuarded(system, [&] { step(system, entity); });
}

}  // namespace dicehaven::ecs
