#include "meta/progression/achievements/ledger_writes.h"

#include <deque>

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/per_run.h"

namespace dicehaven {
namespace {

using Failure = LedgerWrites::Failure;
using Step = LedgerWrites::Step;

class Writes {
 public:
  void Add(Step step) {
    if (step.loading && loading_steps_++ == 0) Core().isGlobalLoading(true);
    steps_.push_back(std::move(step));
    if (!running_) RunNext();
  }

  // The answers of the backend.

  void OnRead(const GetUserDataResult& result) {
    if (!running_) return;
    const auto record = result.Data.find(AchievementLedger::kKey);
    AchievementLedger ledger = AchievementLedger::Parse(record == result.Data.end() ? "" : record->second.Value);
    if (!steps_.front().change(ledger)) return End(ledger, false);
    BackendService::UpdateUserData(
        {.Data = {{AchievementLedger::kKey, ledger.text()}}}, [ledger](const auto&) { Run().End(ledger, true); },
        [](const PlayFabError& error) { Run().Fail(Failure::NotWritten, error.ErrorMessage); });
  }

  void End(const AchievementLedger& ledger, bool written) {
    if (!running_) return;
    Step step = Next();
    step.done(ledger, written);
  }

  void Fail(Failure failure, const std::string& why) {
    if (!running_) return;
    Step step = Next();
    Log::Warning("The reward ledger was not changed for a {}: {}", step.what, why);
    step.failed(failure);
  }

  static Writes& Run() { return PerRun<Writes>(); }

 private:
  // Each step reads when its turn comes, so that it sees what those before it wrote.
  void RunNext() {
    running_ = !steps_.empty();
    if (!running_) return;
    CoreContext& core = Core();
    if (!IsBackendLoggedIn(core) || !core.backendEntity()->hasBackendId()) {
      return Fail(Failure::LoggedOut, "no backend is logged in");
    }
    BackendService::GetUserData(
        {.PlayFabId = core.backendEntity()->backendId().value},
        [](const GetUserDataResult& result) { Run().OnRead(result); },
        [](const PlayFabError& error) { Run().Fail(Failure::NotRead, error.ErrorMessage); });
  }

  // Takes the step that has ended off the queue and starts the next one before the step's own ending runs, so that
  // nothing the ending does can hold the queue up. The loading panel goes first, for what the ending shows.
  Step Next() {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.loading && --loading_steps_ == 0) Core().isGlobalLoading(false);
    RunNext();
    return step;
  }

  std::deque<Step> steps_;
  bool running_ = false;
  int loading_steps_ = 0;
};

}  // namespace

void LedgerWrites::Queue(Step step) { Writes::Run().Add(std::move(step)); }

}  // namespace dicehaven
