/*
 * Keeps the player's ticket count in `Ticket` on the core context and moves it with the matches: a
 * start at a ranked table takes tickets, a win may pay some. Each replacement of the component is
 * what drives the rest: the count is stored, a gain sets the ticket flight going, and the
 * statistic is sent if the filter allows.
 */
#include "meta/economy/ticket_feature.h"

#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"
#include "meta/economy/currency_flights.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

// Of the stored setting and of the statistic.
constexpr char kTicketKey[] = "Ticket";

// An offline win pays 1. Online, a normal table pays 2 and a festival one 3, while any other
// sub-mode pays nothing.
int TicketsForWinning(const TableValues& table) {
  if (!table.IsOnline()) return 1;
  if (table.MySubGameMode != TableValues::SubGameMode::Normal) return 0;
  return table.IsFestivalTable ? 3 : 2;
}

class IncreaseTicketWithWinnerSystem final : public FlagSystem {
 public:
  explicit IncreaseTicketWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void Execute(GameEntity& winner) override {
    // A win by another player counts as 0. Nothing is replaced then, since even an equal count
    // would set off the save and the upload.
    const int tickets = winner.isSelf() ? TicketsForWinning(CurrentTable()) : 0;
    if (tickets > 0) core.ReplaceTicket(core.ticket().Value + tickets);
  }
};

class DecreaseTicketWithGameStartSystem final : public FlagSystem {
 public:
  explicit DecreaseTicketWithGameStartSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}

 private:
  // Works on the batch as a whole, so several start flags gathered in one pass take the price
  // once.
  void ExecuteBatch(Batch<GameEntity>) override {
    if (CurrentTable().IsRanked()) core.ReplaceTicket(core.ticket().Value - CurrentTable().RequiredTicket);
  }
};

class SaveTicketInPerfsWhenTicketChange final : public CoreReactiveSystem {
 public:
  explicit SaveTicketInPerfsWhenTicketChange(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Ticket)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The setting still holds the previous count here, so this comparison must come before the
    // write. Going from 5 to 7 starts a flight, from 7 to 6 does not, and the load at the start
    // compares equal.
    if (Prefs::GetInt(kTicketKey) < core.ticket().Value) CreditCoinsParent::instance->ShowTicketCoins();
    Prefs::SetInt(kTicketKey, core.ticket().Value);
  }
};

class LoadTicketAtStart final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override { core.ReplaceTicket(Prefs::GetInt(kTicketKey)); }
};

class SendTicketStatisticsSystem final : public CoreReactiveSystem {
 public:
  explicit SendTicketStatisticsSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::Ticket)) {}

 private:
  // An earlier change goes with the upload that follows the first read, and one made while tickets are spent with the
  // upload that follows the spending.
  bool Filter(const CoreEntity&) const override {
    return HasBeenRead(AccountPart::Statistics) && !MarketsService::IsSpending(kTicketKey);
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Sends the total as it stands now, not the difference, so several changes in one pass go up
    // as one figure.
    BackendService::UpdatePlayerStatistics({{{kTicketKey, core.ticket().Value}}});
  }
};

}  // namespace

TicketFeature::TicketFeature(Contexts& contexts) : Feature("TicketFeature") {
  Add<IncreaseTicketWithWinnerSystem>(contexts);
  Add<DecreaseTicketWithGameStartSystem>(contexts);
  Add<SaveTicketInPerfsWhenTicketChange>(contexts);
  Add<LoadTicketAtStart>(contexts);
  Add<SendTicketStatisticsSystem>(contexts);
}

}  // namespace dicehaven
