#include "base/guard.h"

#include "base/log.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

// A system that fails in every frame must not fill the memory.
constexpr size_t kMostFaultsKept = 200;

struct FaultList : std::vector<std::string> {};

}  // namespace

std::vector<std::string>& Faults() { return PerRun<FaultList>(); }

void ReportFault(std::string_view where, std::string_view what) {
  Log::Error("{}: {}", where, what);
  if (Faults().size() < kMostFaultsKept) Faults().push_back(fmt::format("{}: {}", where, what));
}

}  // namespace dicehaven
