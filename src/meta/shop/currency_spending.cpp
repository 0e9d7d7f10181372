/*
 * Carries out the shop's spendings of coins, tickets and vouchers against the balance the backend
 * holds. Each one passes `Begin`, reads the balance, writes it back lowered, and reaches `Grant`
 * only from the answer to that write; every other way out of a begun spending goes through `End`.
 * Coins and tickets share `SpendStatistic`, while vouchers are a record in the user data and take
 * the same steps on their own. The callbacks run later, so what they share is the `Spending` of
 * their currency, a member of the service.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/game_clock.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "meta/economy/economy_texts.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/once_a_day.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/spending_texts.h"

namespace dicehaven {
namespace {

constexpr char kTicketForCoinsDayKey[] = "TicketWithCreditDay";
constexpr int kCoinsPerTicket = 500;

// A call made while no backend is logged in is never answered, and would leave the busy cover up for good.
bool CanReachBackend(CoreContext& core) {
  // The order matters: the backend's entity is asked for its id only once the login is known to
  // stand. The voucher read relies on that id being there.
  return core.isInternetAvailable() && IsBackendLoggedIn(core) && core.backendEntity()->hasBackendId();
}

void Say(const LocalizedText& message) { ShowPopUp(message, 4, Rgba::White()); }

}  // namespace

struct MarketsService::Currency {
  const char* name;
  // The statistic that holds the balance, for coins and tickets.
  const char* statistic;
  // Said when the balance read is below the price; a balance equal to the price is enough.
  const LocalizedText& short_of;
  // Said when the backend is out of reach, or nothing.
  const LocalizedText* offline;
  // The battle pass covers itself while it spends tickets, and waits for every end of the spending to uncover.
  bool battle_pass_waits = false;
};

const MarketsService::Currency MarketsService::kCoins{.name = "coins",
                                                      .statistic = "Credit",
                                                      .short_of = spending_texts::kNotEnoughCoins,
                                                      .offline = &spending_texts::kNoInternet};
const MarketsService::Currency MarketsService::kTickets{.name = "tickets",
                                                        .statistic = "Ticket",
                                                        .short_of = spending_texts::kNotEnoughTickets,
                                                        .offline = &spending_texts::kNoInternet,
                                                        .battle_pass_waits = true};
const MarketsService::Currency MarketsService::kVouchers{
    .name = "vouchers", .statistic = "", .short_of = spending_texts::kNotEnoughVouchers, .offline = nullptr};

// The balance that counts is the backend's, read anew; only the write that lowers it lets the grant run.

void MarketsService::PurchaseItemFromPlayfabWithCredit(std::function<void()> approved, int price,
                                                       std::string_view event_name) {
  if (!Begin(coins_, std::move(approved))) return;
  // Runs after the grant. A price of 1000 goes out as a change of -1000, both to the coins and to
  // the analytics, where the event "Ticket" becomes "PFPTicket".
  const auto paid = [price, event = "PFP" + std::string(event_name)] {
    CoreEntity& payment = Core().CreateEntity();
    payment.AddIncreaseCredit(-price);
    payment.AddDorrikAnalyticEvent("SpentCoin", event, -price);
  };
  SpendStatistic(coins_, price, paid, {});
}

void MarketsService::PurchaseItemFromPlayfabWithTicket(std::function<void()> approved, int price,
                                                       std::function<void()> failed,
                                                       std::function<StatisticUpdate()> receipt) {
  if (!Begin(tickets_, std::move(approved))) return;
  // The tickets are read when the write has been answered, not when the purchase was asked for, so
  // a change made meanwhile is kept: 50 held, 10 added by the grant and a price of 30 leave 30.
  const auto paid = [price] { Core().ReplaceTicket(Core().ticket().Value - price); };
  SpendStatistic(tickets_, price, paid, std::move(failed), std::move(receipt));
}

void MarketsService::PurchaseItemFromPlayfabWithVoucher(std::function<void()> approved, int price,
                                                        ProductQuality quality) {
  // The quality is tested first because a successful `Begin` must be followed by an `End`:
  // returning after it would leave the screen covered and block later voucher spendings.
  if (!IsVoucherQuality(quality) || !Begin(vouchers_, std::move(approved))) return;
  const auto written = [this](const VoucherCounts& left) {
    Grant(vouchers_);
    SetHeldVouchers(Core(), left);
  };
  const auto read = [this, written, price, quality](const GetUserDataResult& result) {
    const auto record = result.Data.find(VoucherCounts::kKey);
    // A missing record is passed on as null, and `BelievedVouchers` decides what the player then
    // holds. Without an answer from it nothing is written.
    const auto held = BelievedVouchers(Core(), record == result.Data.end() ? nullptr : &record->second.Value);
    if (!held) return End(vouchers_, &economy_texts::kReceivingFailed);
    Log::Info("old: {}", held->ToString());
    if (held->Of(quality) < price) return End(vouchers_, &kVouchers.short_of);
    // The counts of all qualities share one record, so the whole record is copied and written back
    // with only the spent quality lowered.
    VoucherCounts left = *held;
    left.Of(quality) -= price;
    Log::Info("new: {}", left.ToString());
    BackendService::UpdateUserData(
        {.Data = {{VoucherCounts::kKey, left.ToString()}}}, [written, left](const auto&) { written(left); },
        [this](const PlayFabError&) { End(vouchers_, &economy_texts::kSendingFailed); });
  };
  BackendService::GetUserData({.PlayFabId = Core().backendEntity()->backendId().value, .Keys = {VoucherCounts::kKey}},
                              read, [this](const PlayFabError&) { End(vouchers_, &economy_texts::kReceivingFailed); });
}

// The steps that the three spendings share.

bool MarketsService::Begin(Spending& spending, std::function<void()> approved) {
  // A refusal here never runs `approved`. A spending dropped because another is on its way must
  // not call `End`, which would uncover the screen and clear the flag while the first still waits
  // for its answer.
  CoreContext& core = Core();
  if (!CanReachBackend(core)) {
    if (spending.currency.battle_pass_waits) core.isBattlePassLoading(false);
    if (spending.currency.offline) Say(*spending.currency.offline);
    return false;
  }
  if (spending.on_its_way) {
    Log::Warning("A spending of {} is already on its way: this one is dropped", spending.currency.name);
    return false;
  }
  spending.grant = std::move(approved);
  spending.on_its_way = true;
  core.isGlobalLoading(true);
  return true;
}

void MarketsService::End(Spending& spending, const LocalizedText* reason) {
  // Cleared before the upload is asked for, since `IsSpending` would otherwise still have the
  // balance left out of it.
  spending.on_its_way = false;
  CoreContext& core = Core();
  // The uploads made meanwhile left the balance out.
  if (*spending.currency.statistic) core.CreateEntity().isSendPlayfabStatistics(true);
  if (spending.currency.battle_pass_waits) core.isBattlePassLoading(false);
  core.isGlobalLoading(false);
  if (reason) Say(*reason);
}

// The spending has ended before the grant runs, so that a grant may start a spending of its own.
void MarketsService::Grant(Spending& spending) {
  // Moved into a local first: a grant that starts a spending of the same currency stores a new
  // function in `spending.grant`, which must not replace the one that is running.
  const std::function<void()> grant = std::move(spending.grant);
  End(spending, nullptr);
  grant();
}

// Answers for coins and tickets only, as vouchers are not kept in a statistic. Before the service
// exists nothing can be on its way.
bool MarketsService::IsSpending(std::string_view statistic) {
  if (!instance) return false;
  return std::ranges::any_of(std::array{&instance->coins_, &instance->tickets_}, [statistic](const Spending* spending) {
    return spending->on_its_way && spending->currency.statistic == statistic;
  });
}

void MarketsService::SpendStatistic(Spending& spending, int price, std::function<void()> paid,
                                    std::function<void()> failed, std::function<StatisticUpdate()> receipt) {
  const char* statistic = spending.currency.statistic;
  // `paid` comes after the grant and lowers only the device's balance; the backend's was lowered
  // by the write just answered.
  const auto written = [this, &spending, paid](const auto&) {
    Grant(spending);
    paid();
  };
  // `failed` stands in for the message of a failed write alone: a failed read or a short balance
  // still shows its own message and does not run it. It is called after the end, so it may start
  // another spending.
  const auto not_written = [this, &spending, failed](const PlayFabError& error) {
    Log::Warning("The lowered {} were not written: {}", spending.currency.name, error.ErrorMessage);
    if (!failed) return End(spending, &economy_texts::kSendingFailed);
    End(spending, nullptr);
    failed();
  };
  const auto read = [this, &spending, statistic, price, written, not_written,
                     receipt](const GetPlayerStatisticsResult& result) {
    // A statistic the backend does not hold counts as a failed read, not as a balance of zero.
    const std::optional<int> held = ValueOf(result.Statistics, statistic);
    if (!held) {
      Log::Warning("The backend's statistics hold no \"{}\"", statistic);
      return End(spending, &economy_texts::kReceivingFailed);
    }
    if (*held < price) return End(spending, &spending.currency.short_of);
    // With 1200 held and a price of 500 this writes 700. The receipt is asked for only once the
    // balance has proved sufficient, and joins the same request.
    UpdatePlayerStatisticsRequest write{{{statistic, *held - price}}};
    if (receipt) write.Statistics.push_back(receipt());
    BackendService::UpdatePlayerStatistics(write, written, not_written);
  };
  BackendService::GetPlayerStatistics({.StatisticNames = {statistic}}, read, [this, &spending](const PlayFabError&) {
    End(spending, &economy_texts::kReceivingFailed);
  });
}

// Tickets for coins.

void MarketsService::PurchaseTicket(int amount) {
  // The day is tested before any coins are touched. Ten tickets cost 5000 coins.
  if (BoughtToday(kTicketForCoinsDayKey)) return Say(spending_texts::kOnceADay);
  PurchaseItemFromPlayfabWithCredit([this, amount] { GrantTickets(amount); }, amount * kCoinsPerTicket, "Ticket");
}

// Only a grant marks the day, so that a purchase refused or failed may be tried again the same day.
void MarketsService::GrantTickets(int amount) const {
  CoreContext& core = Core();
  core.ReplaceTicket(core.ticket().Value + amount);
  MarkBoughtToday(kTicketForCoinsDayKey);
  ShowPopUp(spending_texts::kPurchaseSuccessful, 4, Rgba::Green());
  MyParticles::instance->Happy.Play();
  if (const ShopProduct* card = TicketCard(amount)) {
    // The history records a card's id, not an amount, so the card is looked up by its tickets.
    // Without one the tickets are still granted and the day still marked.
    core.CreateEntity().AddAppendPurchaseHistory(card->Id, PlayfabTimeService::GetCurrentTime().ToNewString());
  } else {
    Log::Warning("No card sells {} tickets for coins: the purchase goes into no history", amount);
  }
}

// When several cards sell the same amount, the first in the list is taken.
const ShopProduct* MarketsService::TicketCard(int amount) const {
  const auto card = std::ranges::find(TicketProducts, amount, &ShopProduct::Tickets);
  return card == TicketProducts.end() ? nullptr : *card;
}

}  // namespace dicehaven
