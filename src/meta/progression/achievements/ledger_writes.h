#pragma once

#include <functional>

#include "meta/progression/achievements/achievement_ledger.h"

namespace dicehaven {

// The writes of the reward ledger, one at a time, each reading the ledger afresh. Two grants of one frame, or a grant
// and a claim, would otherwise each write back what they had read, and the later would undo the earlier.
//
//   LedgerWrites::Queue({.what = "grant", .change = [](AchievementLedger& ledger) { … return true; }});
class LedgerWrites {
 public:
  enum class Failure { LoggedOut, NotRead, NotWritten };

  struct Step {
    // For the log.
    const char* what = "";
    // Covers the screen with the loading panel from now until the step has ended.
    bool loading = false;
    // Makes its change to the ledger as the backend holds it now, and says whether there is anything to write.
    std::function<bool(AchievementLedger& ledger)> change;
    // After the ledger has been written, or found to need nothing.
    std::function<void(const AchievementLedger& ledger, bool written)> done = [](const auto&, bool) {};
    // When no backend is logged in, or the ledger could not be read or written. The queue logs each.
    std::function<void(Failure failure)> failed = [](Failure) {};
  };

  static void Queue(Step step);
};

}  // namespace dicehaven
