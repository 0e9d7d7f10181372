/*
 * Holds uploads back for each account part until that part is marked as read, then releases them
 * in the order they came.
 */
#include "backend/facade/account_reads.h"

#include <map>
#include <utility>
#include <vector>

#include "base/guard.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

struct Progress {
  bool is_read = false;
  std::vector<std::function<void()>> held_uploads;
};

Progress& ProgressOf(AccountPart part) { return PerRun<std::map<AccountPart, Progress>>()[part]; }

}  // namespace

bool HasBeenRead(AccountPart part) { return ProgressOf(part).is_read; }

void OnceRead(AccountPart part, std::function<void()> upload) {
  HasBeenRead(part) ? upload() : ProgressOf(part).held_uploads.push_back(std::move(upload));
}

void MarkRead(AccountPart part) {
  ProgressOf(part).is_read = true;
  // The queue is emptied before its uploads run, and the part already counts as read, so an upload
  // that calls OnceRead for it runs at once and leaves the loop undisturbed.
  for (const auto& upload : std::exchange(ProgressOf(part).held_uploads, {})) Guarded("a held upload", upload);
}

}  // namespace dicehaven
