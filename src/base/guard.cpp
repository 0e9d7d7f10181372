/*
 * Turns a fault into a log line and an entry in a list that lasts for the run, and makes type
 * names readable.
 */
#include "base/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// A system that fails in every frame must not fill the memory.
constexpr size_t kMostFaultsKept = 200;

// PerRun keeps one object per type, so a type of its own keeps this list apart from other string
// vectors.
struct FaultList : std::vector<std::string> {};

}  // namespace

std::vector<std::string>& Faults() { return PerRun<FaultList>(); }

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(ReplaceAll(name.get(), "dicehaven::", ""), "(anonymous namespace)::", "");
}

void ReportFault(std::string_view where, std::string_view what) {
  Log::Error("{}: {}", where, what);
  if (Faults().size() < kMostFaultsKept) Faults().push_back(fmt::format("{}: {}", where, what));
}

}  // namespace dicehaven
