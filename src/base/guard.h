#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// One failing system, listener or routine must not take the frame with it. Its fault is logged and kept, and tests
// fail on any.
namespace dicehaven {

void ReportFault(std::string_view where, std::string_view what);
// "where: what" of the faults of this run, oldest first.
std::vector<std::string>& Faults();

template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    ReportFault(where, failure.what());
  }
}

}  // namespace dicehaven
