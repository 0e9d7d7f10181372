/*
 * Keeps the actions that end a run and performs them last added first.
 */
#include "base/per_run.h"

#include <vector>

namespace dicehaven {
namespace {

std::vector<void (*)()>& EndActions() {
  static std::vector<void (*)()> actions;
  return actions;
}

}  // namespace

void AtEndOfRun(void (*action)()) { EndActions().push_back(action); }

void EndRun() {
  while (!EndActions().empty()) {
    const auto action = EndActions().back();
    // Removed before it runs, so an action may add others.
    EndActions().pop_back();
    action();
  }
}

}  // namespace dicehaven
