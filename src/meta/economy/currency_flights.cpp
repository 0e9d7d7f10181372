#include "meta/economy/currency_flights.h"

#include "base/random.h"
#include "kit/audio/audio_service.h"
#include "meta/economy/purse_views.h"

namespace dicehaven {
namespace {

using Bundle = CreditCoinBrannocAnimationMonoHandler;

void Patter(const AudioClip& clip, int times) {
  for (int i = 0; i < times; ++i) AudioService::instance->PlayeSoundAfterDelay(clip, 0.1f * i);
}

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

void CreditCoin::OnEnable() {
  StopAllRoutines();
  StartRoutine(Fly());
}

Routine CreditCoin::Fly() {
  node().SetScale(0);
  co_await node().ScaleTo(1, 0.3f);
  co_await Seconds(CreditCoinsParent::instance->ShowAllCoins ? Random().Range(0.3f, 0.6f) : 0.3f);
  if (type_ != CurrencyType::Coin) AudioService::instance->PlaySound(Clips::XP_eanr);
  co_await node().MoveToWorld(CounterOf(type_).WorldPosition(), 1).SetEase(MoveEase);
  if (type_ == CurrencyType::Coin) AudioService::instance->PlaySound(Clips::CreditsCollected);
  co_await node().ScaleTo(0, 0.4f);
  node().SetActive(false);
}

void CreditCoinsParent::ShowCoins(const Node& source, const Node& destination) {
  BringCountersIntoSight();
  coins_->ShowAnimation(source, destination);
}

void CreditCoinsParent::ShowTicketCoins() {
  BringCountersIntoSight();
  tickets_->ShowAnimation(node(), {});
}

void CreditCoinsParent::ShowTestCoins() {
  SingleCoin->MoveEase = TestEase;
  ShowCoins(node());
}

// The menu, the shop, the box panel and the score screen have counters of their own; anywhere else the header brings
// some. The score screen opens a moment after the win that pays, so it is known by the winner.
void CreditCoinsParent::BringCountersIntoSight() const {
  node().BringToFront();
  if (!Core().hasWhatIsPlayerDoing() || Game().isWinner()) return;
  const GamePagesToBrows page = Core().whatIsPlayerDoing().BrowsingPage;
  if (page == GamePagesToBrows::MainMenu || page == GamePagesToBrows::Shop || page == GamePagesToBrows::LootBox) return;
  Core().CreateEntity().AddShowGlobalHeader({}, GlobalHeaderType::Default);
}

}  // namespace dicehaven
