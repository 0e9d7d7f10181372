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

std::string System::Name() const { return TypeName(typeid(*this)); }

void Feature::Adopt(System* child, bool cleans_up, bool tears_down) {
  children_.emplace_back(child);
  if (cleans_up) cleaning_.push_back(child);
  if (tears_down) tearing_down_.push_back(child);
}

void Feature::Initialize() { RunEach(children_, &System::Initialize); }
void Feature::RunFrame() { RunEach(children_, &System::RunFrame); }
void Feature::Cleanup() { RunEach(cleaning_, &System::Cleanup); }
void Feature::TearDown() { RunEach(tearing_down_, &System::TearDown); }

void ReactiveCore::Guard(System& system, Entity& entity, void (*step)(System&, Entity&)) {
  RunGuarded(system, [&] { step(system, entity); });
}

}  // namespace dicehaven::ecs
