/*
 * Animates coins, tickets and vouchers for rewards without touching the balance. CreditCoinsParent
 * is the entry point: it waits until no ad covers the game, brings counters into sight, starts a
 * bundle and, if ShowAllCoins was raised, sends the single icons too. A bundle is driven by its
 * clip, whose events call the exposed methods, while a CreditCoin runs its own routine. Both find
 * their target through CounterOf unless a bundle was given a destination.
 */
#include "meta/economy/currency_flights.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "app/ad_networks/ad_player.h"
#include "base/random.h"
#include "kit/audio/audio_service.h"
#include "meta/economy/purse_views.h"

namespace dicehaven {
namespace {

using Bundle = CreditCoinBrannocAnimationMonoHandler;

// The plays start 0.1 seconds apart, the first at once: five of them start at 0, 0.1, 0.2, 0.3 and
// 0.4 seconds.
void Patter(const AudioClip& clip, int times) {
  for (int i = 0; i < times; ++i) AudioService::instance->PlayeSoundAfterDelay(clip, 0.1f * i);
}

// Everything but Coin is sent to the ticket counters, Voucher included.
Node CounterOf(CurrencyType type) {
  return (type == CurrencyType::Coin ? CreditView::instance->counters : TicketView::instance->counters).Destination();
}

}  // namespace

REGISTER_VIEW(CreditCoinBrannocAnimationMonoHandler);
REGISTER_VIEW(CreditCoin);
REGISTER_VIEW(CreditCoinsParent);

void Bundle::Create() {
  Expose("OnAnimationStartEvent", &Bundle::OnAnimationStartEvent);
  Expose("OnAnimationMiddleEvent", &Bundle::OnAnimationMiddleEvent);
  Expose("MoveThisToDestination", &Bundle::MoveThisToDestination);
  Expose("OnAnimationFinishEvent", &Bundle::OnAnimationFinishEvent);
}

void Bundle::ShowAnimation(const Node& source, const Node& destination) {
  destination_ = destination;
  // A move left over from an earlier flight would drag the bundle on towards its old target, so it
  // is ended before the bundle is placed.
  node().KillTweens();
  node().SetWorldPosition(source.WorldPosition());
  animator_.Play("Fly");
}

void Bundle::OnAnimationStartEvent() {
  if (type_ == CurrencyType::Ticket) Patter(Clips::TicketApear, 5);
}

void Bundle::OnAnimationMiddleEvent() {
  if (type_ == CurrencyType::Ticket) AudioService::instance->PlaySound(Clips::Woosh);
}

void Bundle::MoveThisToDestination() {
  node().MoveToWorld((destination_ ? destination_ : CounterOf(type_)).WorldPosition(), move_time_);
}

void Bundle::OnAnimationFinishEvent() {
  if (type_ == CurrencyType::Coin) Patter(Clips::CreditsCollected, 10);
  if (type_ == CurrencyType::Ticket) Patter(Clips::Ticket_Move, 5);
}

void CreditCoin::SendOff(float hold_seconds) {
  hold_seconds_ = hold_seconds;
  // Activating the icon runs OnEnable, which starts the flight with the hold just stored; starting
  // it here too would do so twice. An icon already active gets no OnEnable, so its routine is
  // restarted by hand below.
  if (!node().IsActive()) return node().SetActive(true);
  StopAllRoutines();
  StartRoutine(Fly(std::exchange(hold_seconds_, kHoldSeconds)));
}

void CreditCoin::OnEnable() {
  StopAllRoutines();
  // The exchange puts the default hold back, so that one passed to SendOff serves a single flight
  // and a plain activation later holds for 0.3 seconds.
  StartRoutine(Fly(std::exchange(hold_seconds_, kHoldSeconds)));
}

// Grows for 0.3 seconds, holds, moves for 1 and shrinks for 0.4, which makes 2 seconds with the
// default hold. The counter is looked up after the hold, so one that came into sight meanwhile is
// found. Hiding at the end matters: without it the next activation would not call OnEnable.
Routine CreditCoin::Fly(float hold_seconds) {
  node().SetScale(0);
  co_await node().ScaleTo(1, 0.3f);
  co_await Seconds(hold_seconds);
  if (type_ != CurrencyType::Coin) AudioService::instance->PlaySound(Clips::XP_eanr);
  co_await node().MoveToWorld(CounterOf(type_).WorldPosition(), 1).SetEase(MoveEase);
  if (type_ == CurrencyType::Coin) AudioService::instance->PlaySound(Clips::CreditsCollected);
  co_await node().ScaleTo(0, 0.4f);
  node().SetActive(false);
}

// A video pays as its clip ends, while the ad still covers the game: its coins fly once the ad has closed, to counters
// the player can see.
void CreditCoinsParent::ShowCoins(const Node& source, const Node& destination) {
  // Taken at the call and not when the ad closes, so the wish stays with this flight even if other
  // rewards ask for theirs during the wait.
  const bool all = std::exchange(ShowAllCoins, false);
  When([] { return !AnAdCoversTheGame(); },
       [this, source, destination, all] {
         BringCountersIntoSight();
         coins_->ShowAnimation(source, destination);
         if (all) SendSingleIcons(CreditCoins, source);
       });
}

void CreditCoinsParent::ShowTicketCoins() {
  const bool all = std::exchange(ShowAllCoins, false);
  When([] { return !AnAdCoversTheGame(); },
       [this, all] {
         BringCountersIntoSight();
         // The empty destination makes the bundle look up the ticket counter itself when its move
         // begins.
         tickets_->ShowAnimation(node(), {});
         if (all) SendSingleIcons(TicketCoins, node());
       });
}

void CreditCoinsParent::ShowVoucherCoins(int amount, ProductQuality quality) {
  node().BringToFront();
  new_vouchers_.Set("amount", amount);
  new_vouchers_.Set("quality", static_cast<int>(quality));
  // Played last, so that the burst starts with the new amount and quality already set.
  vouchers_animator_.Play("ConsumeVouchers");
}

// In a ring around the source, each with a hold of its own.
void CreditCoinsParent::SendSingleIcons(const std::vector<Ref<CreditCoin>>& icons, const Node& source) {
  constexpr float kRingRadius = 150;
  const Vec2 middle = source.WorldPosition();
  for (size_t i = 0; i < icons.size(); ++i) {
    // Spreads the icons evenly over the circle: with 8 icons the step is 45 degrees, so icon 0
    // stands at (150, 0) from the middle and icon 2 at (0, 150). An empty list never gets to the
    // division. The place must be set before SendOff, because the flight starts from where the
    // icon stands.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(icons.size());
    icons[i]->node().SetWorldPosition(middle + Vec2{std::cos(angle), std::sin(angle)} * kRingRadius);
    icons[i]->SendOff(Random().Range(0.3f, 0.6f));
  }
}

void CreditCoinsParent::ShowTestCoins() {
  // The ease stays on the icons after the test. It shows when the single icons fly, which still
  // takes ShowAllCoins.
  for (const Ref<CreditCoin>& coin : CreditCoins) coin->MoveEase = TestEase;
  ShowCoins(node());
}

// The menu, the shop, the box panel and the score screen have counters of their own; anywhere else the header brings
// some. The score screen opens a moment after the win that pays, so it is known by the winner.
void CreditCoinsParent::BringCountersIntoSight() const {
  // Done ahead of the early returns, because the flight has to lie on top even where no header is
  // needed.
  node().BringToFront();
  if (!Core().hasWhatIsPlayerDoing() || Game().isWinner()) return;
  const GamePagesToBrows page = Core().whatIsPlayerDoing().BrowsingPage;
  if (page == GamePagesToBrows::MainMenu || page == GamePagesToBrows::Shop || page == GamePagesToBrows::LootBox) return;
  Core().CreateEntity().AddShowGlobalHeader({}, GlobalHeaderType::Default);
}

}  // namespace dicehaven
